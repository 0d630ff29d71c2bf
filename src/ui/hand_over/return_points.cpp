/*
 * Passes names between screens in static fields, which outlast the components that read them.
 */
#include "ui/hand_over/return_points.h"

#include "engine/scene/screens.h"
#include "ui/utilities/visibility.h"

namespace orchard {

void ReturnButtonScript::OnStart() {
  // Taking the name empties the shared field, so the next button to start hides unless a name is
  // set again.
  tmpRetScene_ = std::exchange(retScene, "");
  if (tmpRetScene_.empty()) Owner().SetActive(false);
}

void ReturnButtonScript::SetReturnScene() { retScene = tmpRetScene_ = screens::ActiveName(); }

void ReturnSelectUI::OnCreate() {
  if (returnUIName.empty()) return;
  for (const auto& panel : returnUI) {
    const bool chosen = panel && panel->name == returnUIName;
    SetShown(panel, chosen);
    if (chosen) SetShown(panel->Find(returnShowType), true);
  }
}

}  // namespace orchard
