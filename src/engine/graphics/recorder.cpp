#include "engine/graphics/recorder.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/damage.h"
#include "engine/graphics/density.h"
#include "engine/graphics/list_builder.h"
#include "engine/graphics/texture_storage.h"
#include "engine/graphics/viewport.h"

namespace orchard::render {
namespace {

using Kind = Texture::Storage::Kind;

// In pixels: how far a mesh is expected to stray from its object's rectangle.
constexpr float kMeshReach = 400;

std::vector<Handle<Camera>> cameras;

using Role = Component::Drawing;

// What an object hands down to its graphics and children.
struct Setting {
  Rect rect;
  Affine toPixels;
  Box clip;
  Box outerClip;  // without the masks
  float alpha = 1;
  int order = 0;
};

struct PlacedGraphic {
  Graphic* graphic;
  Setting setting;
};

// The graphics of the walks under way, in drawing order, kept for their room. A camera's walk, which runs in the middle
// of another, adds its own after the other's and takes them off again.
std::vector<PlacedGraphic> collected;

// Scales go in steps, so that a zooming label does not need new glyphs for every frame.
float SteppedScale(float scale) {
  constexpr float kStepsPerDoubling = 4;
  // Nearly every graphic has the scale of the one before.
  static float lastScale = 1;
  static float lastStep = 1;
  if (scale != lastScale) {
    lastScale = scale;
    lastStep = std::exp2(std::round(std::log2(std::clamp(scale, 0.25f, 8.0f)) * kStepsPerDoubling) / kStepsPerDoubling);
  }
  return lastStep;
}

// Glyphs are crisp only where their texels meet the pixels one to one.
Affine SnappedToPixels(const Affine& toPixels, float density) {
  const Affine snapped{{density, 0}, {0, density}, {std::round(toPixels.origin.x), std::round(toPixels.origin.y)}};
  const float error = (toPixels.xAxis - snapped.xAxis).Length() + (toPixels.yAxis - snapped.yAxis).Length();
  return error < density * 0.005f ? snapped : toPixels;
}

void Store(DrawList list, Texture::Storage& target) {
  const Box change = target.recording ? Damage(*target.recording, list) : list.area;
  target.area = list.area;
  target.opaque = list.IsOpaque();
  target.recording = std::move(list);
  if (change.Empty()) return;
  ++target.version;
  target.lastChange = change;
  target.stale = target.stale.Union(change);
}

// Replaces the render targets that `list` shows with copies that nothing draws into.
void Detach(DrawList& list) {
  for (DrawItem& item : list.items) {
    for (TexturePtr& texture : item.textures) {
      if (!texture || !texture->GetStorage().recording) continue;
      DrawList picture = *texture->GetStorage().recording;
      Detach(picture);
      texture = std::make_shared<Texture>(texture->Size(), texture->GetStorage().filter);
      Store(std::move(picture), texture->GetStorage());
    }
  }
}

// One look at the tree, in which each camera is recorded at most once.
class Pass {
 public:
  Pass() {
    std::erase(cameras, nullptr);
    for (const auto& camera : cameras) {
      if (camera->Target()) diverted_.push_back(camera->canvas.Get());
    }
  }

  DrawList Record(const Object& root, const Box& frame, DrawList list) {
    const Rect rect = root.LocalRect();
    if (!root.IsActive() || rect.Empty()) return list;
    const Affine toPixels = Mapping(rect, frame);
    const size_t first = collected.size();
    const struct TakeOff {
      size_t first;
      ~TakeOff() { collected.resize(first); }
    } takeOff{first};
    bool inOrder = true;
    Collect(root, {rect, toPixels, frame, frame}, list.area, first, inOrder);
    // Equal orders keep the order of the tree.
    const auto orderOf = [](const PlacedGraphic& graphic) { return graphic.setting.order; };
    if (!inOrder) {
      std::ranges::stable_sort(collected.begin() + static_cast<ptrdiff_t>(first), collected.end(), {}, orderOf);
    }
    const size_t end = collected.size();
    Mesh mesh;
    // A copy: a camera's walk, which adding a graphic may start, can move the list.
    for (size_t i = first; i < end; ++i) Add(list, PlacedGraphic(collected[i]), toPixels.yAxis.y, mesh);
    DropCovered(list, frame);
    return list;
  }

  void Record(const Camera& camera) {
    Texture::Storage& target = camera.Target()->GetStorage();
    if (target.kind != Kind::kTarget || std::ranges::count(recorded_, &camera)) return;
    recorded_.push_back(&camera);
    underWay_.push_back(camera.Target());
    const DrawList empty{.area = TargetBox(target.size), .clearColor = camera.clearColor};
    Store(camera.canvas ? Record(*camera.canvas, empty.area, empty) : empty, target);
    underWay_.pop_back();
  }

  void RecordTarget(const TexturePtr& texture) {
    if (!texture || texture->GetStorage().kind != Kind::kTarget) return;
    for (const auto& camera : cameras) {
      if (camera->Target() == texture && camera->IsRunning()) return Record(*camera);
    }
  }

 private:
  static void ApplyGroups(const Object& object, const Box& area, Setting& setting) {
    bool masked = false;
    for (const auto& component : object.Components()) {
      const Role role = component->IsEnabled() ? component->DrawingRole() : Role::kNone;
      masked |= role == Role::kMask;
      if (role == Role::kGroupAlpha) setting.alpha *= Clamp01(static_cast<const GroupAlpha&>(*component).alpha);
      if (role != Role::kCanvas) continue;
      const auto& canvas = static_cast<const Canvas&>(*component);
      if (canvas.beyondFrame) setting.outerClip = area;
      if (canvas.beyondFrame || canvas.sortOrder) setting.clip = setting.outerClip;
      setting.order = canvas.sortOrder.value_or(setting.order);
    }
    if (masked) setting.clip = setting.clip.Intersection(Box::Nearest(setting.toPixels.Bounds(setting.rect)));
  }

  static bool MayShow(const Graphic& graphic, const Setting& setting) {
    const Rect bounds = setting.toPixels.Bounds(setting.rect);
    const Vec2 reach{kMeshReach, kMeshReach};
    return graphic.color.a * graphic.tint.a > 0 &&
           !Rect{bounds.min - reach, bounds.max + reach}.Intersection(setting.clip.ToRect()).Empty();
  }

  void Collect(const Object& object, Setting setting, const Box& area, size_t first, bool& inOrder) const {
    ApplyGroups(object, area, setting);
    if (setting.alpha <= 0) return;
    for (const auto& component : object.Components()) {
      if (!component->IsEnabled() || component->DrawingRole() != Role::kGraphic) continue;
      auto& graphic = static_cast<Graphic&>(*component);
      if (!MayShow(graphic, setting)) continue;
      inOrder &= collected.size() == first || collected.back().setting.order <= setting.order;
      collected.push_back({&graphic, setting});
    }
    for (const auto& child : object.ChildList()) {
      if (!child->IsActive() || std::ranges::count(diverted_, child.get())) continue;
      Setting inner = setting;
      inner.rect = child->LocalRect(setting.rect);
      inner.toPixels = setting.toPixels * child->ToParent(setting.rect);
      Collect(*child, inner, area, first, inOrder);
    }
  }

  void Add(DrawList& list, const PlacedGraphic& placed, float density, Mesh& mesh) {
    Graphic& graphic = *placed.graphic;
    Affine toPixels = placed.setting.toPixels;
    const float scale = std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length()) / density;
    if (!(scale > 0)) return;
    meshDensity = density * SteppedScale(scale);
    mesh.clear();
    graphic.BuildModifiedMesh(placed.setting.rect, mesh);
    graphic.FinishMesh(mesh);
    if (mesh.empty()) return;

    Paint paint = PaintFor(graphic.material.get(), graphic.MainTexture());
    paint.color = paint.color * graphic.tint * kWhite.WithAlpha(placed.setting.alpha);
    for (const TexturePtr& texture : paint.textures) {
      if (std::ranges::count(underWay_, texture)) return;  // a camera cannot film its own picture
      if (texture && texture->GetStorage().kind == Kind::kGlyphs) toPixels = SnappedToPixels(toPixels, meshDensity);
      RecordTarget(texture);
    }
    AddItem(list, mesh, toPixels, std::move(paint), placed.setting.clip);
  }

  std::vector<const Object*> diverted_;  // the canvases that cameras draw
  std::vector<const Camera*> recorded_;
  std::vector<TexturePtr> underWay_;
};

// Lets the walk know of the camera for as long as it exists.
void RegisterCamera(Camera& camera) {
  std::erase(cameras, nullptr);
  if (!std::ranges::count(cameras, Handle<Camera>(camera))) cameras.emplace_back(camera);
}

// Gives the camera's target the picture of this moment, cut loose from the targets that show in it.
void Freeze(const Camera& camera) {
  Pass().Record(camera);
  if (auto& recording = camera.Target()->GetStorage().recording) Detach(*recording);
}

}  // namespace

DrawList RecordWorld(DrawList reused) {
  reused.items.clear();
  reused.vertices.clear();
  reused.area = WindowBox();
  reused.clearColor = kBlack;
  return Pass().Record(WorldRoot(), FrameBox(), std::move(reused));
}

void RecordTarget(const TexturePtr& texture) { Pass().RecordTarget(texture); }

}  // namespace orchard::render

namespace orchard {

// A camera's target is the recorder's business: the former one keeps the picture of this moment.
void Camera::SetTarget(TexturePtr target) {
  if (target == target_) return;
  if (target_ && IsRunning()) render::Freeze(*this);
  target_ = std::move(target);
  render::RegisterCamera(*this);
}

void Camera::OnEnable() { render::RegisterCamera(*this); }

}  // namespace orchard
