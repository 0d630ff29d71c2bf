#include "ui/kit/indicators.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "ui/kit/surfaces.h"

namespace orchard::kit {

Object& Badge(Object& parent, std::string name, std::string_view icon) {
  Object& badge = Shape(parent, std::move(name), at::TopRight(-4, -4, 36, 36), kBlossom, {.radius = kRound}).Owner();
  Border(badge, kPaper, -2, kRound, 3);
  Icon(badge, "Icon", icon, at::Size(22, 22), kWhite);
  return badge;
}

Object& Seal(Object& parent, std::string_view icon, const Placement& place, Color color) {
  Object& seal = Shape(parent, "Seal", place, color, {.radius = kRound, .shadow = true}).Owner();
  const float side = seal.ActualSize().y;
  Border(seal, kWhite.WithAlpha(0.5f), side / 14, kRound, 1.5f);
  Icon(seal, "Icon", icon, at::Size(side / 2, side / 2), kWhite);
  return seal;
}

Text& Tag(Object& parent, std::string name, const Words& words, const Placement& place, Color color) {
  Object& pill = Shape(parent, std::move(name), place, color, {.radius = kRound}).Owner();
  Text& label = Label(pill, "Label", words, at::Fill(12, 0, 12, 0), kStrong.Sized(22).In(kWhite).Centred());
  label.wrap = false;
  return label;
}

Text& Balloon(Object& parent, std::string name, const Words& words, const Placement& place, Vec2 tail, Color color) {
  Text& label = Tag(parent, std::move(name), words, place, color);
  Object& tip =
      Shape(*label.Owner().Parent(), "Tail", {tail, tail, {0.5f, 0.5f}, {}, {14, 14}}, color, {.radius = 2}).Owner();
  tip.rotation.z = 45;
  tip.SetSiblingIndex(0);
  return label;
}

Text& Amount(Object& parent, std::string name, const Emblem& emblem, const Placement& place) {
  Object& pill = Shape(parent, name + "Pill", place, Lerp(kWhite, emblem.color, 0.14f), {.radius = kRound}).Owner();
  Icon(pill, "Icon", emblem.icon, at::MiddleLeft(12, 32, 32), emblem.color);
  Text& number = Label(pill, std::move(name), "0", at::Fill(48, 0, 18, 0), kStrong.Right());
  number.wrap = false;
  return number;
}

void ProgressBar::OnLateUpdate() {
  // Never narrower than its two round ends.
  const Vec2 track = Owner().ActualSize();
  fill->SetActive(share > 0);
  fill->anchorMax.x = std::max(Clamp01(share), track.y / std::max(track.x, track.y));
}

ProgressBar& Progress(Object& parent, std::string name, const Placement& place, Color color) {
  Object& track = Shape(parent, std::move(name), place, kMist, {.radius = kRound}).Owner();
  auto& bar = track.Add<ProgressBar>();
  bar.fill = Shape(track, "Fill", at::Fill(), color, {.radius = kRound}).Owner();
  return bar;
}

GaugeMaskScript& Gauge(Object& parent, std::string name, const Placement& place, Color color) {
  Object& mask = Shape(parent, std::move(name), place, kMist, {.radius = kRound}).Owner().AddChild("Mask");
  mask.Add<Mask>();
  auto& gauge = mask.Add<GaugeMaskScript>();
  gauge.value = 0;
  gauge.targets = {Shape(mask, "Fill", at::Fill(), color, {.radius = kRound}).Owner()};
  return gauge;
}

}  // namespace orchard::kit
