// The frames of whole screens and of pop-ups.
#pragma once

#include "ui/kit/buttons.h"

namespace orchard::kit {

// Covers `screen` with a built-in picture, such as "backdrop/orchard_evening", and stops the pointer. `veil` lays paper
// over it, from 0 to 1, so that texts can stand on it.
Image& Backdrop(Object& screen, std::string_view picture = "backdrop/paper", float veil = 0);

// A screen under the persistent header and footer. Returns the room between them.
Object& Page(Object& screen, std::string_view picture = "backdrop/paper", float veil = 0);

// A screen without those bars: it has its own title ("TitleBar/Title") and, given an action, its own "Back" button.
// Returns the room below them.
Object& TitledPage(Object& screen, const Words& title, Action back, std::string_view picture = "backdrop/paper",
                   float veil = 0);

struct PopUpOptions {
  Vec2 size{640, 880};
  // Built hidden, for a screen to show later.
  bool hidden = false;
  // When set, the corner has a "Close" button that does this.
  Action onClose;
  bool footer = true;
};

// `root` dims the display and holds the rest: show, hide or destroy that. Used as a parent, it stands for its body.
struct PopUpParts {
  Object& root;
  Object& panel;
  Text& title;
  Object& body;
  // A row whose buttons share its width.
  Object& footer;

  operator Object&() const { return body; }
};

// It lies above the bars, and above every pop-up that was shown before it.
PopUpParts PopUp(Object& parent, std::string name, const Words& title, const PopUpOptions& options = {});
// The same without the entrance and the place in the order, for an owner that fades it.
PopUpParts PopUpFrame(Object& parent, std::string name, const Words& title, const PopUpOptions& options);

}  // namespace orchard::kit
