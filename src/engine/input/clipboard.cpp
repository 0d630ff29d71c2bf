#include <SDL.h>

#include <memory>

#include "engine/input/input.h"

namespace orchard::input {
namespace {

// Stands in for the system's clipboard while there is no window system.
std::string ownClipboard;

bool HasSystemClipboard() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

std::string Clipboard() {
  if (!HasSystemClipboard()) return ownClipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  ownClipboard = text;
  if (HasSystemClipboard()) SDL_SetClipboardText(text.c_str());
}

}  // namespace orchard::input
