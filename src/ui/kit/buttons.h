// Buttons. Each shows its pressed, disabled and focused state, and plays its sound before it acts.
#pragma once

#include "engine/toolkit/control.h"
#include "ui/kit/labels.h"
#include "ui/kit/sound.h"

namespace orchard::kit {

using Action = std::function<void()>;

constexpr Placement kButtonSize = at::Size(320, kTouch);
constexpr Placement kIconButtonSize = at::Size(kTouch, kTouch);

struct ButtonOptions {
  // Stands before the words.
  std::string_view icon;
  // None, where the action plays a sound of its own.
  Sound sound = Sound::kOk;
  // In place of the kind's own colour.
  std::optional<Color> color;
};

// The words are the child "Label". A screen has one primary button: its main action.
Button& PrimaryButton(Object& parent, std::string name, const Words& words, Action action,
                      const Placement& place = kButtonSize, const ButtonOptions& options = {});
Button& SecondaryButton(Object& parent, std::string name, const Words& words, Action action,
                        const Placement& place = kButtonSize, const ButtonOptions& options = {});
// Words alone.
Button& QuietButton(Object& parent, std::string name, const Words& words, Action action,
                    const Placement& place = kButtonSize, const ButtonOptions& options = {});
// A round button that shows `icon`.
Button& IconButton(Object& parent, std::string name, std::string_view icon, Action action,
                   const Placement& place = kIconButtonSize, const ButtonOptions& options = {});
// A card that can be pressed; the caller fills it.
Button& CardButton(Object& parent, std::string name, Action action, const Placement& place, Sound sound = Sound::kOk);
// A card with an icon, words and an arrow: a row of a menu.
Button& MenuRow(Object& parent, std::string name, std::string_view icon, const Words& words, Action action,
                const Placement& place = at::Top(0, 96));
// Makes any object a button, tinting its own graphic if it has one.
Button& MakeButton(Object& object, Action action, Sound sound = Sound::kOk);

Text& LabelOf(const Button& button);
// A gold ring while keys or pad have the focus on the control.
void AddFocusRing(Control& control, float radius = kRadius);

}  // namespace orchard::kit
