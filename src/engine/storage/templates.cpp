/*
 * Builds a tree of objects from parsed JSON in two passes, first the objects and then their
 * components, so that a component's reader can find any object by name from the root. Load keeps
 * one handle for each path, and a shared table maps type names to readers. A type has to be
 * registered before the first Load of a template that uses it, since a loaded template is not read
 * again.
 */
#include "engine/storage/templates.h"

#include <map>

#include "engine/base/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/storage/resources.h"

namespace orchard::templates {
namespace {

void ReadImage(Object& object, const Json& keys, Object&) {
  Image& image = object.Add<Image>();
  image.sprite = resources::Sprite(keys["sprite"].AsText());
  image.hideWhenEmpty = true;
}

void ReadCamera(Object& object, const Json& keys, Object& root) {
  object.Add<Camera>().canvas = root.Find(keys["canvas"].AsText());
}

std::map<std::string, ComponentReader>& Readers() {
  // Built on the first call, so a type can be registered even while other globals are still being
  // initialised.
  static std::map<std::string, ComponentReader> readers = {
      {"Image", ReadImage},
      {"RawImage", [](Object& object, const Json&, Object&) { object.Add<RawImage>(); }},
      {"GroupAlpha",
       [](Object& object, const Json& keys, Object&) { object.Add<GroupAlpha>().alpha = keys["alpha"].AsFloat(1); }},
      {"Canvas", [](Object& object, const Json&, Object&) { object.Add<Canvas>(); }},
      {"Camera", ReadCamera},
  };
  return readers;
}

Vec2 Pair(const Json& pair) { return {pair[size_t{0}].AsFloat(), pair[size_t{1}].AsFloat()}; }

Object& AddObjects(Object& parent, const Json& node) {
  Object& object =
      parent.AddChild(node["name"].AsText(), {.position = Pair(node["position"]), .size = Pair(node["size"])});
  object.SetActive(node["active"].AsBool(true));
  for (const Json& child : node["children"].Items()) AddObjects(object, child);
  return object;
}

void AddComponents(Object& object, const Json& node, Object& root) {
  const std::vector<Json>& children = node["children"].Items();
  for (const Json& keys : node["components"].Items()) {
    if (const auto reader = Readers().find(keys["type"].AsText()); reader != Readers().end()) {
      reader->second(object, keys, root);
    } else {
      log::Warning("The template \"{}\" has a component of the unknown type \"{}\"", root.name, keys["type"].AsText());
    }
  }
  // Relies on AddObjects having made one child for each node in the same order, so index i pairs
  // an object with its own node. A reader that removes children, or puts one before them, would
  // shift the pairs.
  for (int i = 0; i < std::ssize(children); ++i) AddComponents(object.Child(i), children[i], root);
}

Object* Read(std::string_view path) {
  const auto bytes = resources::Bytes(AssetType::kTemplate, path);
  if (!bytes) return nullptr;
  const auto tree = Json::Parse(*bytes);
  if (!tree || !(*tree)["name"].IsText()) {
    log::Warning("The template \"{}\" cannot be read", path);
    return nullptr;
  }
  Object& root = AddObjects(TemplateShelf(), *tree);
  AddComponents(root, *tree, root);
  return &root;
}

}  // namespace

// Registering a name that is already in the table replaces its reader, the engine's own included.
void RegisterComponent(std::string type, ComponentReader reader) { Readers()[std::move(type)] = std::move(reader); }

Object* Load(std::string_view path) {
  constexpr std::string_view kExtension = ".object";
  static std::map<std::string, Handle<Object>> loaded;
  // "a" and "a.object" share one entry, and so one template.
  if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
  // The reference stays valid even if a reader loads another template during Read, because
  // std::map doesn't move its entries. After a failed read the handle stays empty, so the next
  // call tries again.
  Handle<Object>& known = loaded[std::string(path)];
  if (!known) known = Read(path);
  return known.Get();
}

}  // namespace orchard::templates
