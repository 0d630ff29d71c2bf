#include "ui/kit/fields.h"

#include "engine/graphics/canvas.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/surfaces.h"

namespace orchard::kit {
namespace {

constexpr float kFieldRadius = 14;

void PaintWell(Control& control) {
  control.targetGraphic = Paint(control.Owner(), kWhite, {.radius = kFieldRadius});
  control.colors.highlighted = Lerp(kWhite, kPetal, 0.3f);
  control.colors.pressed = kPetal;
  control.colors.disabled = kMist;
  Border(control.Owner(), kInk.WithAlpha(0.25f), 0, kFieldRadius);
  AddFocusRing(control, kFieldRadius);
}

}  // namespace

InputField& Field(Object& parent, std::string name, const Words& hint, const Placement& place, const Style& style) {
  const BuildScope building;
  auto& field = parent.AddChild(std::move(name), place).Add<InputField>();
  DressField(field, hint, style);
  return field;
}

InputFieldCustom& Editor(Object& parent, std::string name, const Words& hint, const Placement& place,
                         const Style& style) {
  const BuildScope building;
  auto& editor = parent.AddChild(std::move(name), place).Add<InputFieldCustom>();
  DressField(editor, hint, style);
  ScrollBar& bar = VerticalBar(editor.Owner(), "Scrollbar", {{1, 0}, {1, 1}, {1, 0.5f}, {}, {28, -2 * kFieldRadius}});
  bar.onChanged.Connect([&editor](float) { editor.ScrollUpdate(); });
  editor.onChanged.Connect([&editor](const std::string&) { editor.ScrollListPreUpdate(); });
  return editor;
}

void DressField(InputField& field, const Words& hint, const Style& style) {
  PaintWell(field);
  const Placement inside = field.multiLine ? at::Fill(20, 12, 28, 12) : at::Fill(20, 2, 20, 2);
  const Style lettering = field.multiLine ? style.Top() : style;
  field.hint = Label(field.Owner(), "Hint", hint, inside, lettering.In(kFadedInk.WithAlpha(0.6f))).Owner();
  field.label = Label(field.Owner(), "Text", "", inside, lettering);
  field.label->minFontSize = 0;
  field.label->wrap = field.multiLine;
  field.selectionColor = kBlossom.WithAlpha(0.25f);
}

DropDown& Choice(Object& parent, std::string name, std::vector<std::string> options, const Placement& place,
                 const Style& style) {
  const BuildScope building;
  auto& choice = parent.AddChild(std::move(name), place).Add<DropDown>();
  PaintWell(choice);
  choice.options = std::move(options);
  choice.caption = Label(choice.Owner(), "Label", "", at::Fill(20, 2, 48, 2), style);
  choice.caption->wrap = false;
  Icon(choice.Owner(), "Arrow", "expand_more", at::MiddleRight(12, 32, 32), kBlossom);
  choice.chosenRowColor = kPetal;
  choice.rowHeight = choice.Owner().ActualSize().y;
  choice.decorateList = [](Object& list) { Paint(list, kWhite, {.radius = kFieldRadius, .shadow = true}); };
  return choice;
}

Slider& Slide(Object& parent, std::string name, const Placement& place, Color color) {
  const BuildScope building;
  auto& slider = parent.AddChild(std::move(name), place).Add<Slider>();
  Object& track = slider.Owner().AddChild("Track", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-48, 12}});
  Paint(track, kMist, {.radius = 6});
  slider.fill = Shape(track, "Fill", at::Fill(), color, {.radius = 6}).Owner();
  slider.handle = track.AddChild("Handle", at::Size(0, 0));
  Image& knob = Shape(*slider.handle, "Knob", at::Size(44, 44), kWhite, {.radius = kRound, .shadow = true});
  Shape(knob.Owner(), "Dot", at::Size(18, 18), color, {.radius = kRound});
  slider.targetGraphic = knob;
  AddFocusRing(slider);
  return slider;
}

Toggle& CheckBox(Object& parent, std::string name, const Words& words, const Placement& place, const Style& style) {
  const BuildScope building;
  auto& toggle = parent.AddChild(std::move(name), place).Add<Toggle>();
  Image& box = Shape(toggle.Owner(), "Box", at::MiddleLeft(8, 40, 40), kWhite, {.radius = 10});
  Border(box.Owner(), kInk.WithAlpha(0.35f), 0, 10);
  toggle.targetGraphic = box;
  toggle.mark = Shape(box.Owner(), "Mark", at::Fill(), kLeaf, {.radius = 10}).Owner();
  Icon(*toggle.mark, "Icon", "check", at::Size(32, 32), kWhite);
  Label(toggle.Owner(), "Label", words, at::Fill(64, 0, 0, 0), style);
  AddFocusRing(toggle);
  return toggle;
}

}  // namespace orchard::kit
