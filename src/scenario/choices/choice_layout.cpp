/*
 * Supplies the look of the choices: a container with a ChoiceSet, and the function that the set
 * calls to draw one button per choice. The buttons are made without an action or sound, because
 * the set connects the presses and plays the sound itself.
 */
#include "scenario/choices/choice_layout.h"

#include <algorithm>

#include "ui/buttons/move_sound.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr float kWidth = 632;
constexpr float kPitch = 144;
constexpr float kRoom = 1040;
// A few choices stand low, and leave the faces above them free.
constexpr float kLowestEdge = -400;

Button& BuildButton(Object& set, int index, const std::string& text, const Placement& place) {
  const std::string name = "SelectButton" + std::to_string(index);
  Object& plate = kit::Shape(set, name, place, kit::kInk.WithAlpha(0.92f), {.radius = 28, .shadow = true}).Owner();
  kit::Border(plate, kit::kGold, 7, 22, 1.5f);
  for (const Placement& side : {at::MiddleLeft(24, 24, 24), at::MiddleRight(24, 24, 24)}) {
    kit::Icon(plate, "Heart", "favorite", side, kit::kGold);
  }
  kit::Label(plate, "Text", text, at::Fill(60, 10, 60, 10), kit::kBody.Sized(30).In(kWhite).Centred());
  Button& button = kit::MakeButton(plate, nullptr, kit::Sound::kNone);
  plate.Add<OnMovePlaySysSEButtonEvent>();
  return button;
}

std::vector<Handle<Button>> BuildSet(Object& set, const std::vector<Choice>& choices) {
  const auto count = static_cast<float>(choices.size());
  // Up to 7 choices keep the full pitch of 144; 8 are squeezed to 1040 / 8 = 130.
  const float pitch = std::min(kPitch, kRoom / count);
  // The stack grows upwards from the lowest edge: 2 choices start at -400 + 288 = -112. From 7 on,
  // the top is held at 520.
  const float top = std::min(kLowestEdge + pitch * count, kRoom / 2);
  std::vector<Handle<Button>> buttons;
  for (int index = 0; index < std::ssize(choices); ++index) {
    // The button fills five sixths of its pitch, 120 of 144, and the rest is the gap.
    const Placement place = at::Centre(0, top - pitch * (static_cast<float>(index) + 0.5f), kWidth, pitch * 5 / 6);
    buttons.emplace_back(BuildButton(set, index, choices[index].text, place));
  }
  return buttons;
}

}  // namespace

ChoiceSet& BuildChoices(Object& parent) {
  auto& choices = parent.AddChild("Select").Add<ChoiceSet>();
  choices.selecttemplate = BuildSet;
  choices.chosenColor = kit::kBlossom;
  return choices;
}

}  // namespace orchard
