/*
 * Carries an expression number from the root of a face to its images. The parts poll: each
 * compares the root's number with the one it took last, so setting `face_range` is enough to
 * change a face.
 */
#include "stage/faces/change_face.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace orchard {

std::optional<std::string> ChangeFace::FaceName() const {
  const Object* named = type == Type::Render ? Ancestor(Owner(), 4) : &Owner();
  return named ? std::optional(named->name) : std::nullopt;
}

void ChangeFace::OnStart() {
  const std::string name = FaceName().value_or("");
  // The number is what precedes the first underscore once "chara" is removed: "chara12_a" gives
  // 12.
  if (const auto number = ParseInt(Split(ReplaceAll(name, "chara", ""), '_')[0])) {
    charaNo = *number;
  } else {
    log::Debug("The face \"{}\" has no character number", name);
  }
}

void ChangeFace::OnLateUpdate() {
  if (face_range == -1) face_range = 0;
}

void FacePart::Show(SpritePtr sprite) {
  const Handle<Image> image = Owner().Get<Image>();
  image->sprite = std::move(sprite);
  image->SetNativeSize();
}

ChangeFace* FacePart::Root() const {
  const Object* root = Ancestor(Owner(), 2);
  return root ? root->Get<ChangeFace>() : nullptr;
}

std::optional<int> FacePart::TakeNewExpression() {
  const ChangeFace* root = Root();
  if (!root || root->face_range < 0 || root->face_range == prev_facerange) return std::nullopt;
  // Remembered even when the face lacks this expression, so the part keeps its picture and does
  // not ask again.
  prev_facerange = root->face_range;
  return prev_facerange < root->expressionCount ? std::optional(prev_facerange) : std::nullopt;
}

Object* Ancestor(const Object& object, int levels) {
  Object* above = object.Parent();
  while (above && --levels > 0) above = above->Parent();
  return above;
}

}  // namespace orchard
