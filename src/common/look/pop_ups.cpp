/*
 * Builds both kinds of pop-up on one base and sends every way of closing through the click signal
 * of the corner button. An action added with OnClosing therefore also runs for the cancel button
 * and for code that calls Closing.
 */
#include "common/look/pop_ups.h"

#include "engine/scene/screens.h"
#include "engine/toolkit/focus.h"

namespace orchard {
namespace {

kit::PopUpParts Closable(Object& screen, std::string name, const kit::Words& title, kit::PopUpOptions options) {
  // Does nothing itself: hiding or destroying is connected afterwards, when the pop-up's root is
  // known.
  options.onClose = [] {};
  const kit::PopUpParts popUp = kit::PopUp(screen, std::move(name), title, options);
  popUp.root.Get<FocusTrap>()->onCancel = Closing(popUp);
  return popUp;
}

Button& CloseButton(const kit::PopUpParts& popUp) { return *popUp.panel.Find("Close")->Get<Button>(); }

}  // namespace

kit::PopUpParts KeptPopUp(Object& screen, std::string name, const kit::Words& title, Vec2 size, bool footer) {
  const auto popUp = Closable(screen, std::move(name), title, {.size = size, .hidden = true, .footer = footer});
  OnClosing(popUp, [&root = popUp.root] { root.SetActive(false); });
  return popUp;
}

kit::PopUpParts PassingPopUp(std::string name, const kit::Words& title, Vec2 size, bool footer) {
  const auto popUp = Closable(*screens::Active(), std::move(name), title, {.size = size, .footer = footer});
  OnClosing(popUp, [&root = popUp.root] { Destroy(root); });
  return popUp;
}

kit::Action Closing(const kit::PopUpParts& popUp) {
  // The action holds a reference to the button, so it must not be run once the pop-up is
  // destroyed.
  return [&close = CloseButton(popUp)] { close.onClick.Emit(); };
}

void OnClosing(const kit::PopUpParts& popUp, kit::Action action) {
  CloseButton(popUp).onClick.Connect(std::move(action));
}

}  // namespace orchard
