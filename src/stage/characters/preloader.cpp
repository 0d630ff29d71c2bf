/*
 * Reads ahead in the script and builds what the coming character tags will need. For each tag
 * `Predict` advances a private copy of the looks and yields an order, and `Prepare` loads the
 * templates and parks hidden copies in the performer's preload lists. The scan ends at the first
 * line that is neither passed over nor a tag, or at a selection.
 */
#include "stage/characters/preloader.h"

#include "engine/base/strings.h"
#include "stage/characters/template_cache.h"
#include "stage/script/character_words.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

struct Order {
  int index = 0;
  Look look;
  Expression expression;
  bool faceOnly = false;
};

bool IsPassedOver(const std::string& line) {
  // The test for emptiness must come first, since `front` needs a character.
  return Trim(line).empty() || std::string_view(";*#@").find(line.front()) != std::string_view::npos;
}

bool EndsScan(const std::string& line) {
  return !line.starts_with('[') || Contains(line, "[select]") || Contains(line, "[mapselect]");
}

bool ClearsStage(const std::string& line) {
  return (Contains(line, "[allimage ") || Contains(line, "[charaimage ")) && HasWord(line, "delete");
}

bool HasTemplates(const Cast& cast, int index, const Look& look) {
  const std::string& name = Cast::CharaList[index];
  // Only a designated template has a separate face to wait for.
  const bool needsFace = TemplateTypeOf(cast.GetBustUpFileName(index, look)) == CharaTemplateType::Designated;
  return TemplateCache::BodyObjDic[name] && (!needsFace || TemplateCache::FaceObjDic[name]);
}

// Moves `predicted` on by one tag, and says what that tag will have to build.
std::optional<Order> Predict(const Cast& cast, int index, Look& predicted, const std::string& line) {
  if (HasExitWord(line)) {
    // Follows `InitCharaStateDic`, which forgets the look after an exit under the same setting.
    if (cast.initCharaStateMode) predicted = {};
    return std::nullopt;
  }
  // The prediction must advance even when no order comes of it, because the next tag builds on it.
  const Look before = std::exchange(predicted, cast.LookAfter(index, predicted, line));
  const bool unchanged = predicted == before;
  const bool faceOnly = !unchanged && predicted.SameBody(before);
  if (unchanged && predicted.direction.empty()) {
    // A character with no direction yet gets the first one in its cast entry. This comes after the
    // comparison, so it does not count as a change.
    predicted.direction = cast.CharaDic.at(Cast::CharaList[index]).directions.front();
  }
  // An entry is ordered even with the look unchanged, since it puts a new figure on stage.
  if (unchanged && HasTemplates(cast, index, predicted) && !HasEntryWord(line)) return std::nullopt;
  const Face face = cast.CheckFace(line);
  return Order{index, predicted, {face.face, face.cheek}, faceOnly};
}

// The copy runs its set-up under the template's name, and is then hidden until a tag takes it.
Object& Park(const Object& original, Object& parent, std::string name) {
  Object& parked = Instantiate(original, parent);
  parked.name = std::move(name);
  parked.SetActive(false);
  return parked;
}

// Loading and building take turns with the frames, so that no single one is long.
Routine<> Prepare(Handle<Characters> characters, Order order) {
  const std::string bodyFile = characters->cast.GetBustUpFileName(order.index, order.look);
  // A look without a body file needs no preparation.
  if (bodyFile.empty()) co_return;
  Performer& performer = characters->performers[order.index];
  // A copy, since the cast list may change while this routine waits.
  const std::string name = Cast::CharaList[order.index];  // NOLINT(performance-unnecessary-copy-initialization)
  const std::string objectName = Cast::ObjectName(order.index);

  if (const Handle<Object> original = order.faceOnly ? nullptr : TemplateCache::GetBodyObjCache(bodyFile)) {
    // `HasTemplates` looks here when it judges later tags.
    TemplateCache::BodyObjDic[name] = original;
    performer.preloadedBodies.push_back(
        {Park(*original, *characters->preloadLayer, objectName + "_preload"), bodyFile});
    co_await NextFrame();
  }
  if (TemplateTypeOf(bodyFile) != CharaTemplateType::Designated) co_return;

  const std::string faceFile = characters->cast.GetBustUpFaceFileName(order.index, order.look);
  const Handle<Object> original = TemplateCache::GetFaceObjCache(bodyFile, faceFile);
  // Noted even when no copy follows, so that the face's template counts as present.
  TemplateCache::FaceObjDic[name] = original;
  // A new face string shows nothing new, so no tag would take that face.
  if (!original || order.faceOnly) co_return;
  Object& face = Park(*original, *characters->charaRenderer, objectName + "_face_preload");
  SetExpression(face, order.expression);
  RefreshFace(face);
  performer.preloadedFaces.push_back({face, bodyFile, order.expression});
  co_await NextFrame();
}

}  // namespace

Routine<> PreloadCharacters(Handle<Characters> characters, std::vector<std::string> lines) {
  // Copies left over from the last scan are destroyed before new ones are made.
  characters->DiscardPreloads();
  std::vector<Look> predicted;
  // The scan works on copies, so the looks of those on stage stay as they are.
  for (const Performer& performer : characters->performers) predicted.push_back(performer.look);

  for (const std::string& line : lines) {
    if (IsPassedOver(line)) continue;
    if (EndsScan(line)) break;
    // Everybody is predicted afresh from an empty look after the stage is cleared.
    if (ClearsStage(line)) predicted.assign(predicted.size(), {});
    // Prepares every character the line names, while `PlayCharacterTag` acts on the first alone.
    for (const int index : characters->cast.TaggedIn(line)) {
      if (const auto order = Predict(characters->cast, index, predicted[index], line))
        co_await Prepare(characters, *order);
    }
  }
}

}  // namespace orchard
