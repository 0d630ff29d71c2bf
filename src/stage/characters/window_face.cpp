#include "stage/characters/window_face.h"

#include <algorithm>

#include "core/play/reader_settings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

// The square of a body that is shown: its side, and how far above the body's centre it lies.
constexpr float kHeadSide = 420;
constexpr float kHeadHeight = 290;
constexpr float kRimWidth = 6;

// Makes its object's group as visible as the most visible of the bodies.
class FollowBodies : public Component {
 public:
  Handle<Object> bodies;

 private:
  void OnLateUpdate() override {
    float alpha = 0;
    for (const auto& body : bodies->ChildList()) alpha = std::max(alpha, body->Get<GroupAlpha>()->alpha);
    Owner().Get<GroupAlpha>()->alpha = alpha;
  }
};

}  // namespace

void PlayerFaceConfig::OnUpdate() {
  const Handle<GroupAlpha> group = Owner().Get<GroupAlpha>();
  if (group->alpha == 0 || group->alpha == 1) group->alpha = ReaderSettings::faceON ? 1 : 0;
}

// The head is filmed at full size and its picture scaled down, since a face's own texture is not filtered.
Object& BuildWindowFace(Object& frame, Object& wings) {
  Object& booth = wings.AddChild("WindowFaceBooth", at::Size(kHeadSide, kHeadSide));
  Object& bodies = booth.AddChild("Characters", at::Centre(0, -kHeadHeight, 0, 0));
  auto& camera = booth.Add<Camera>();
  camera.canvas = booth;
  camera.clearColor = Lerp(kit::kPaper, kit::kBlossom, 0.2f);
  camera.SetTarget(std::make_shared<Texture>(booth.size));

  const float radius = frame.ActualSize().y / 2;
  frame.Add<GroupAlpha>();
  frame.Add<PlayerFaceConfig>();
  Object& medallion =
      kit::Shape(frame, "Medallion", at::Fill(), kit::kPaper, {.radius = radius, .shadow = true}).Owner();
  medallion.Add<GroupAlpha>().alpha = 0;
  medallion.Add<FollowBodies>().bodies = bodies;
  auto& head = medallion.AddChild("Head", at::Fill(kRimWidth)).Add<Image>();
  head.sprite = std::make_shared<Sprite>(Sprite{.name = "head", .texture = camera.Target(), .size = booth.size});
  head.cornerRadius = radius - kRimWidth;
  kit::Border(medallion, kit::kGold, kRimWidth - 1, radius);
  return bodies;
}

}  // namespace orchard
