// What the four galleries share: their frame, their page keys and their way of telling what was seen.
#pragma once

#include "assets/panels/panel_layout.h"
#include "core/play/read_flags.h"
#include "ui/kit/kit.h"

namespace orchard {

struct GalleryFrame {
  Panels panels;
  // Below the title bar, on the shown panel.
  Object& page;
  // Leads to the title.
  Button& back;
};

GalleryFrame BuildGalleryFrame(Object& screen, const Caption& title, std::string_view backdrop, float veil);

// "3 / 9" on a pill at the right end of the title bar. Returns the first number.
Text& BuildTally(const GalleryFrame& frame, int total);

// A tag with each resident's name below the tabs; the first is shown.
std::vector<Handle<Object>> BuildNameTags(Object& page);

// -1 for "Left Shoulder", 1 for "Right Shoulder", else 0.
int ShoulderStep();
constexpr int Wrapped(int index, int count) { return (index % count + count) % count; }

// At least one of the separated names is set in the table.
bool AnySeen(const ReadFlags::Table& table, std::string_view names, char separator);
int CountSeen(const ReadFlags::Table& table, const std::vector<std::string>& entries, char separator);

// Makes the next play a replay of that script from that label. A still's comes back to the picture gallery.
void RequestReplay(std::string script, std::string label, bool ofStill);

}  // namespace orchard
