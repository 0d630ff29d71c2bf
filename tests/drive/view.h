// What a player could see and reach on the display, as tests ask about it.
#pragma once

#include "engine/scene/object.h"

namespace orchard::view {

// The part of the object that masks and the frame leave; empty when it is hidden or fully transparent.
Rect VisibleRect(const Object& object);
// The active objects whose path ends in these names; the names need not be neighbours ("Header/Gems").
std::vector<Object*> Named(std::string_view path);
// The visible labels that contain `text`, those that equal it first; a no-break space reads as a space.
std::vector<Object*> Showing(std::string_view text);
// The text on the object, or on its first active descendant that has one.
std::string TextOf(const Object& object);
// A point at which a press would reach the object, or the control that it is part of.
std::optional<Vec2> ReachablePoint(const Object& object);

// The visible controls that a tap would reach now.
std::vector<Object*> Tappable();

// Visible labels that overflow their box or lack a glyph, and outside Japanese those in Japanese script that the player
// did not type, one line each.
std::vector<std::string> TextFaults(bool anyScript = false);
// The visible controls and texts, one line each.
std::string Outline();
// One line of JSON.
std::string Dump();

}  // namespace orchard::view
