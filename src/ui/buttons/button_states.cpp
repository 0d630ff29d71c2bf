/*
 * Two of these components poll on update and redraw when the value differs from the one last seen;
 * the button group changes only when it is called.
 */
#include "ui/buttons/button_states.h"

#include "core/config.h"

namespace orchard {

void ButtonAutoInteractable::AutoInteractable(const Handle<Button>& bt) {
  for (const auto& button : buttons) {
    if (button) button->interactable = button != bt;
  }
}

void ButtonInteractableColorTintChildImage::OnUpdate() {
  const auto* button = Owner().Get<Button>();
  if (!button || button->transition != Control::Transition::kColorTint) return;
  // exchange stores the new state and compares the old one, which starts as true, so a button
  // enabled from the outset leaves its images' colours alone.
  if (std::exchange(prevInteractable_, button->interactable) == button->interactable) return;
  for (const Object* descendant : Owner().Descendants()) {
    if (auto* image = descendant->Get<Image>()) {
      image->color = button->interactable ? button->colors.normal : button->colors.disabled;
    }
  }
}

void ChangeOnOffImage::OnUpdate() {
  if (!Config::upDateStop && configonoff && configonoff() != value_) Show();
}

void ChangeOnOffImage::Show() {
  auto* image = Owner().Get<Image>();
  if (!image || !configonoff) return;
  value_ = configonoff();
  // With isOn false, 1 shows off and 0 shows on; other values keep the sprite.
  if (value_ == 0 || value_ == 1) image->sprite = (value_ == 1) == isOn ? on : off;
}

}  // namespace orchard
