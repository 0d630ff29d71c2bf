/*
 * Turns tag lines into the stage they would leave behind, by changing `picture` and showing
 * nothing. Lines must come in script order, since a tag that omits something builds on what
 * earlier ones recorded. A character line goes through NoteCharacters to NoteCharacter, which
 * settles look and position first, then entry, face, layer order and exit. Enter and Leave keep
 * `layerlist`, the window face and `given_` in step with each other.
 */
#include "scenario/reading/stage_record.h"

#include <algorithm>

#include "core/play/read_flags.h"
#include "engine/base/strings.h"
#include "stage/script/character_words.h"
#include "stage/script/tag_line.h"
#include "stage/script/tag_values.h"

namespace orchard {
namespace {

// An absent attribute leaves the value alone, so a tag with only a ypos keeps the old x.
void ReadInto(float& value, const std::string& line, std::string_view search, float sign = 1) {
  if (const auto number = NumberAttribute(line, search)) value = sign * static_cast<float>(*number);
}

// The minor characters' faces are part of their bodies, and change only with them.
bool HasFixedFace(const Cast& cast, int index, const Look& look) {
  return Contains(cast.GetBustUpFileName(index, look), "common_type");
}

}  // namespace

// Only an opening followed by a space is changed: "[" plus the name, then " xpos=5]", gets 出
// between the name and xpos.
std::string WithShowWord(const std::string& line, int index) {
  const std::string opening = "[" + Cast::CharaList[index];
  return CheckBustUpShowAndHide(line) ? line : ReplaceAll(line, opening + " ", opening + " 出 ");
}

void StageRecord::NoteCamera(const std::string& line) {
  if (!Contains(line, " カメラ移動")) return;
  // The sign of x is turned and that of y is not: an xpos of 100 is recorded as -100.
  ReadInto(picture.camera.x, line, " xpos", -1);
  ReadInto(picture.camera.y, line, " ypos", -1);
}

void StageRecord::NoteCurtain(const std::string& line) {
  if (!AsksToHide(line)) return;
  NoteAllCharacters(line);
  // This has to follow NoteAllCharacters, because Leave can write a given x back into the record.
  // The y values stay.
  for (auto& [name, character] : picture.characters) character.x = 0;
  picture.loadbg = picture.loadcg = picture.loadIcon = "";
  picture.loadIconPos = {};
  picture.loadCutin = {};
}

// The loop ends because Leave erases the name it is called for. Leave keeps the look, so the looks
// are cleared separately, also for characters that were already off the stage.
void StageRecord::NoteAllCharacters(const std::string& line) {
  if (!AsksToHide(line)) return;
  while (!picture.layerlist.empty()) Leave(*GetCast().IndexOf(picture.layerlist.back()));
  for (auto& [name, character] : picture.characters) character.look = {};
}

void StageRecord::NoteStill(const std::string& line) {
  const auto still = StillName(line);
  if (!still) return;
  const std::string& name = *still;
  // This comes before the test for hiding, so a tag that takes a still away marks it as read too.
  // The name "ev" is marked but never becomes the picture.
  ReadFlags::AlreadyRead_CG[FileStem(name)] = 1;
  if (AsksToHide(line)) {
    picture.loadcg.clear();
  } else if (name != "ev") {
    picture.loadcg = name;
  }
}

void StageRecord::NoteEffectLayer(const std::string& line) {
  // A tag without a file keeps the current effect, whereas in NoteCutIn it empties the layer.
  picture.loadEffect = AsksToHide(line) ? "" : FileAttribute(line).value_or(picture.loadEffect);
}

void StageRecord::NoteCutIn(const std::string& line) {
  // A tag without a layer means layer 0, and numbers outside the array are ignored.
  const int layer = NumberAttribute(line, " layer").value_or(0);
  if (layer >= 0 && layer < kCutInLayers)
    picture.loadCutin[layer] = AsksToHide(line) ? "" : FileAttribute(line).value_or("");
}

void StageRecord::NoteBackground(const std::string& line) {
  // With several files on the line the last one wins. The time of day changes only if a file was
  // found.
  for (const std::string& file : tables_->stages.FilesNamedIn(line)) {
    picture.stagetime = StageTimeIn(line).value_or(picture.stagetime);
    picture.loadbg = file;
  }
  // Runs after the table lookup, so the tag's own file replaces what the table gave.
  if (Contains(line, "[bg")) picture.loadbg = Attribute(line, " file").value_or(picture.loadbg);
}

void StageRecord::NoteIcon(const std::string& line) {
  if (HasWord(line, "hide")) {
    picture.loadIcon.clear();
    picture.loadIconPos = {};
  } else if (HasWord(line, "show")) {
    picture.loadIcon = Attribute(line, " file=").value_or("");
    // Reset first, so that a coordinate the tag omits becomes 0 and not that of the previous icon.
    picture.loadIconPos = {};
    ReadInto(picture.loadIconPos.x, line, " xpos=");
    ReadInto(picture.loadIconPos.y, line, " ypos=");
  }
}

// Of several characters on one line, the stage acts on the first only.
void StageRecord::NoteCharacters(const std::string& line) {
  const std::vector<int> tagged = GetCast().TaggedIn(line);
  if (!tagged.empty()) NoteCharacter(tagged.front(), WithShowWord(line, tagged.front()));
}

void StageRecord::NoteCharacter(int index, const std::string& line) {
  const std::string& name = Cast::CharaList[index];
  CharaRecord& character = picture.characters[name];
  // Read before Enter puts the name into `layerlist`; the later steps need to know whether this
  // line brought the character on.
  const bool wasOnStage = IsOnStage(name);
  const Look before = std::exchange(character.look, GetCast().LookAfter(index, character.look, line));
  const bool rebuilt = !character.look.SameBody(before);

  const auto word = CheckAndGetBustPosition(line);
  const auto x = word ? word : NumberAttribute(line, " xpos");
  const auto y = NumberAttribute(line, " ypos");
  if (x || y) {
    // A missing coordinate comes from the position last given, not from where the character
    // stands. If x 200 was given and the character then entered without a position, it stands at
    // 0; a later line with only ypos 10 moves it to 200, 10.
    const Spot last = given_.contains(name) ? given_[name] : Spot{character.x, character.y};
    character.x = x.value_or(last.x);
    character.y = y.value_or(last.y);
    given_.erase(name);
  }
  if (!wasOnStage && HasEntryWord(line)) Enter(index, line, {x.value_or(0), y.value_or(0)});
  // Look and position are recorded even off the stage, ready for a later entry; face, order and
  // exit need a character that is on it.
  if (!IsOnStage(name)) return;

  if (!wasOnStage || rebuilt || !HasFixedFace(GetCast(), index, character.look)) {
    const Face face = GetCast().CheckFace(line);
    if (face.face >= 0) character.face = face.face;
    if (face.cheek >= 0) character.cheek = face.cheek;
  }
  if (!wasOnStage || rebuilt) Reorder(name, line);
  // Last, because Leave resets the face and restores the given position, which the steps above
  // would otherwise overwrite.
  if (HasExitWord(line)) Leave(index);
}

void StageRecord::Enter(int index, const std::string& line, Spot spot) {
  const std::string& name = Cast::CharaList[index];
  CharaRecord& character = picture.characters[name];
  // A face in the window stands at 0, 0 and pushes nobody off the stage, but still takes a place
  // in `layerlist`.
  if (HasWord(line, "顔")) {
    picture.windowface = Cast::ObjectName(index);
    character.x = character.y = 0;
  } else {
    given_[name] = {std::exchange(character.x, spot.x), std::exchange(character.y, spot.y)};
    // Loops over a copy, since Leave erases from `layerlist`. The others are compared by their
    // given x: one that was given 200 but stands at 0 gives way to a newcomer at 200, not to one
    // at 0.
    for (const std::string& other : std::vector(picture.layerlist)) {
      const int otherIndex = *GetCast().IndexOf(other);
      const int otherX = given_.contains(other) ? given_[other].x : picture.characters[other].x;
      if (otherX == spot.x && picture.windowface != Cast::ObjectName(otherIndex)) Leave(otherIndex);
    }
  }
  picture.layerlist.push_back(name);
}

// The record itself stays in the map with its look, so that a later entry starts from it.
void StageRecord::Leave(int index) {
  const std::string& name = Cast::CharaList[index];
  CharaRecord& character = picture.characters[name];
  std::erase(picture.layerlist, name);
  if (picture.windowface == Cast::ObjectName(index)) picture.windowface.clear();
  if (const auto given = given_.extract(name)) {
    character.x = given.mapped().x;
    character.y = given.mapped().y;
  }
  character.face = character.cheek = 0;
}

void StageRecord::Reorder(const std::string& name, const std::string& line) {
  std::vector<std::string>& layers = picture.layerlist;
  // The name must already be in the list, or `last` could be -1 and the clamp would have no valid
  // range. Taken before the erase, `last` is also the end of the shortened list: with three layers
  // an absolute of 5 becomes 2, which puts the name at the end.
  const int last = static_cast<int>(layers.size()) - 1;
  std::optional<int> layer = NumberAttribute(line, " absolute");
  if (!layer && HasWord(line, "back")) layer = 0;
  if (!layer && HasWord(line, "front")) layer = last;
  if (!layer) return;
  std::erase(layers, name);
  layers.insert(layers.begin() + std::clamp(*layer, 0, last), name);
}

bool StageRecord::IsOnStage(const std::string& name) const { return std::ranges::count(picture.layerlist, name) > 0; }

}  // namespace orchard
