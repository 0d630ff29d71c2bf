/*
 * Turns the JSON keys of a character template into live face components. Each reader adds one
 * component to the object at hand and fills it from the keys, and the registration at the end ties
 * the readers to the type names that templates use. Links to other objects are paths looked up
 * from the template's root while the component is being read, so the object meant must be in the
 * tree by then.
 */
#include "stage/faces/template_components.h"

#include "engine/storage/resources.h"
#include "engine/storage/templates.h"
#include "stage/faces/face_render.h"
#include "stage/faces/features.h"
#include "stage/faces/overlay_parts.h"

namespace orchard {
namespace {

std::vector<std::string> Texts(const Json& list) {
  std::vector<std::string> texts;
  for (const Json& item : list.Items()) texts.push_back(item.AsText());
  return texts;
}

// Each entry is an object whose "List" holds the texts of one row, so entry 2 of the JSON becomes
// row 2 of the table.
NameTable Table(const Json& entries) {
  NameTable table;
  for (const Json& entry : entries.Items()) table.push_back(Texts(entry["List"]));
  return table;
}

// A key that holds no text gives null, which leaves the link unset.
Object* Linked(const Object& root, const Json& path) { return path.IsText() ? root.Find(path.AsText()) : nullptr; }

// The second table's key is the first one's with a 2 at its end: "_eyeList" fills the sprite table
// and "_eyeList2" the name table.
template <typename Part>
Part& AddFeature(Object& object, const Json& keys, const std::string& tableKey) {
  Part& part = object.Add<Part>();
  part.spriteTable = Table(keys[tableKey]);
  part.nameTable = Table(keys[tableKey + "2"]);
  part.spriteatlas = resources::Atlas(keys["spriteatlas"].AsText());
  return part;
}

void ReadEyes(Object& object, const Json& keys, Object&) { AddFeature<MoveEye>(object, keys, "_eyeList"); }
void ReadMouth(Object& object, const Json& keys, Object&) { AddFeature<MoveMouse>(object, keys, "_mouseList"); }
void ReadChin(Object& object, const Json& keys, Object&) { AddFeature<ChangeChin>(object, keys, "_chinList"); }

void ReadEyebrows(Object& object, const Json& keys, Object& root) {
  AddFeature<ChangeEyebrow>(object, keys, "_eyebrowList")._moveeye = Linked(root, keys["_moveeye"]);
}

void ReadRoot(Object& object, const Json& keys, Object&) {
  auto& root = object.Add<ChangeFace>();
  // Any text but "BaseChild", a missing one included, means Render.
  root.type = keys["faceType"].AsText() == "BaseChild" ? ChangeFace::Type::BaseChild : ChangeFace::Type::Render;
  // Only the length of the "face" list is used: three entries give an expression count of 3.
  root.expressionCount = static_cast<int>(keys["face"].Items().size());
}

void ReadCheek(Object& object, const Json& keys, Object&) {
  auto& cheek = object.Add<ChangeCheek>();
  cheek._base = keys["_base"].AsBool();
  cheek._copy = keys["_copy"].AsBool();
  cheek.cheek_00 = resources::Sprite(keys["cheek_00"].AsText());
  cheek.cheek_01 = resources::Sprite(keys["cheek_01"].AsText());
}

void ReadOverlay(Object& object, const Json& keys, Object& root) {
  auto& overlay = object.Add<ChangeEXTRAParts>();
  // Each path takes a slot even when its sprite is null, because the slot's index is the
  // expression number. The overlay shows NoneSprite for a null slot, and one entry here is enough
  // to make it ignore `parts2`.
  for (const std::string& path : Texts(keys["parts"])) overlay.parts.push_back(resources::Sprite(path));
  overlay.parts2 = Texts(keys["parts2"]);
  overlay.NoneSprite = resources::Sprite(keys["NoneSprite"].AsText());
  overlay.parentObj = Linked(root, keys["parentObj"]);
  overlay.spriteAtlasFileName = keys["spriteAtlasFileName"].AsText();
}

void ReadRenderer(Object& object, const Json& keys, Object&) {
  auto& renderer = object.Add<CharacterRenderer>();
  // The component's own value goes in as the default, so the sizes are set in the class and not
  // repeated here.
  renderer.RenderTextureWidth = keys["RenderTextureWidth"].AsInt(renderer.RenderTextureWidth);
  renderer.RenderTextureHeight = keys["RenderTextureHeight"].AsInt(renderer.RenderTextureHeight);
}

void ReadFaceWindow(Object& object, const Json&, Object&) {
  object.Add<charatest>();
  // Until a face is attached it would be a white square.
  if (auto* image = object.Get<RawImage>()) image->SetEnabled(false);
}

void ReadMark(Object& object, const Json&, Object&) { object.Add<BstupCreate>(); }

}  // namespace

// These names are part of the template format, so renaming a class must not change its text here.
void RegisterFaceComponents() {
  templates::RegisterComponent("MoveEye", ReadEyes);
  templates::RegisterComponent("MoveMouse", ReadMouth);
  templates::RegisterComponent("ChangeEyebrow", ReadEyebrows);
  templates::RegisterComponent("ChangeChin", ReadChin);
  templates::RegisterComponent("ChangeFace", ReadRoot);
  templates::RegisterComponent("ChangeCheek", ReadCheek);
  templates::RegisterComponent("ChangeEXTRAParts", ReadOverlay);
  templates::RegisterComponent("CharacterRenderer", ReadRenderer);
  templates::RegisterComponent("charatest", ReadFaceWindow);
  templates::RegisterComponent("BstupCreate", ReadMark);
}

}  // namespace orchard
