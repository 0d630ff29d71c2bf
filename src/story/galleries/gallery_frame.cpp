/*
 * Gives the galleries a shown and a hidden panel with a common title bar, and small helpers for
 * counting what was seen in a ReadFlags table. The helpers keep no state of their own; a replay is
 * passed on through the static fields of PlayRequest.
 */
#include "story/galleries/gallery_frame.h"

#include <algorithm>

#include "common/look/residents.h"
#include "core/play/play_request.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"

namespace orchard {

using namespace kit;

GalleryFrame BuildGalleryFrame(Object& screen, const Caption& title, std::string_view backdrop, float veil) {
  const Panels panels = BuildPanels(screen, "Title", true);
  Object& shown = panels.show.Owner();
  // Captures the panels by value, since the callback is used after this function has returned.
  const auto leave = [panels] { panels.show.ChangeUIForceNoWaiting(panels.hide.Owner()); };
  Object& page = TitledPage(shown, title, leave, backdrop, veil);
  // The backdrop stays while the screen fades out.
  Object& picture = *Handle<Object>(shown.Find("Backdrop"));
  picture.SetParent(screen);
  picture.SetSiblingIndex(0);
  return {panels, page, *shown.Find("TitleBar/Back")->Get<Button>()};
}

Text& BuildTally(const GalleryFrame& frame, int total) {
  Object& bar = *frame.back.Owner().Parent();
  Object& pill = Shape(bar, "Tally", at::TopRight(24, 32, 96, 48), kPetal, {.radius = kRound}).Owner();
  // The pill is 96 wide: the seen number ends at 96 - 58 = 38 and the total starts at 44.
  Label(pill, "Total", "/ " + std::to_string(total), at::Fill(44, 0, 4, 0), kNote);
  return Label(pill, "Seen", "", at::Fill(4, 0, 58, 0), kStrong.In(kBlossom).Right());
}

std::vector<Handle<Object>> BuildNameTags(Object& page) {
  std::vector<Handle<Object>> tags;
  for (int character = 1; character <= kResidentCount; ++character) {
    Text& name = Tag(page, "Name", ResidentOf(character).name, at::TopCentre(144, 280, 56), Accent(character));
    // The tags share one place, so only one should be active; the tag of character n is at index n
    // - 1.
    tags.emplace_back(name.Owner().Parent())->SetActive(character == 1);
  }
  return tags;
}

// Left wins when both are pressed in the same frame.
int ShoulderStep() { return input::ButtonDown("Left Shoulder") ? -1 : input::ButtonDown("Right Shoulder") ? 1 : 0; }

bool AnySeen(const ReadFlags::Table& table, std::string_view names, char separator) {
  return std::ranges::any_of(Split(names, separator), [&](const auto& name) { return ReadFlags::IsSet(table, name); });
}

// An entry counts once however many of its names are set: with a and b set, the entries "a,b" and
// "c" give 1.
int CountSeen(const ReadFlags::Table& table, const std::vector<std::string>& entries, char separator) {
  return static_cast<int>(
      std::ranges::count_if(entries, [&](const auto& entry) { return AnySeen(table, entry, separator); }));
}

void RequestReplay(std::string script, std::string label, bool ofStill) {
  PlayRequest::scenario = std::move(script);
  PlayRequest::replayLabel = std::move(label);
  PlayRequest::isNormalPlay = false;
  PlayRequest::isStillRePlay = ofStill;
  PlayRequest::initbacklog = true;
}

}  // namespace orchard
