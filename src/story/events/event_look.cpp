/*
 * Supplies the pieces that event screens share: a page with room left for the footer, the event's
 * banner, the route's character, a carousel of pictures and a row for one fact. Each function adds
 * its objects to the parent it is given, and some return the part that the caller goes on to fill.
 */
#include "story/events/event_look.h"

#include <algorithm>

#include "common/look/residents.h"
#include "core/answer_queries.h"
#include "story/events/joined_event.h"

namespace orchard {

Object& EventPage(Object& screen, const Caption& title, kit::Action back, std::string_view backdrop) {
  Object& below = kit::TitledPage(screen, title, std::move(back), backdrop);
  return below.AddChild("Room", at::Fill(0, 0, 0, kit::kFooterHeight));
}

void AddEventBanner(Object& page, float top, float width) {
  constexpr float kMount = 8;
  constexpr float kAspect = 640.0f / 200;
  // The height follows from the picture inside the mount: a width of 400 leaves 384, which at 3.2
  // gives 120, and the two edges make it 136.
  Object& mount = kit::Card(page, "Banner", at::TopCentre(top, width, (width - 2 * kMount) / kAspect + 2 * kMount));
  kit::Thumbnail(mount, "banner", at::Fill(kMount)).sprite = JoinedEventBanner();
}

void AddRouteFigure(Object& screen, float x, float top) {
  // Numbers below 1 become 1, so the house's entry is never used for a portrait.
  const Resident& resident = ResidentOf(std::max(QARVMainSystem::GetEventCurrentCharacterNumber(), 1));
  kit::Picture(*screen.Find("Backdrop"), "Character", "portrait/" + resident.prefix + "_festive",
               at::Point({0.5f, 1}, {x, -top}, {496, 868}));
}

PictureCarousel& AddPictureCarousel(Object& parent, std::string name, const Placement& place, float captionHeight) {
  MyScroll& pages = kit::Carousel(parent, std::move(name), place);
  auto& carousel = pages.Owner().Add<PictureCarousel>();
  carousel.pages = pages;
  // The caption height is copied into the function, because cells are made after this call has
  // returned.
  carousel.buildCell = [captionHeight](Object& content) -> ThumnailScript& {
    return AddThumbnailCell(content, "Cell", at::Size(0, 0), captionHeight);
  };
  return carousel;
}

Text& AddFact(Object& parent, std::string name, const kit::Emblem& emblem, const kit::Words& words, float top) {
  Object& row = parent.AddChild(name + "Row", at::Top(top, 56, 40));
  kit::Icon(row, "Icon", emblem.icon, at::MiddleLeft(0, 32, 32), emblem.color);
  kit::Label(row, "Label", words, at::MiddleLeft(48, 280, 56), kit::kNote.Sized(26));
  row.AddChild("Rule", at::Bottom(0, 2)).Add<Image>().color = kit::kMist;
  Text& value = kit::Label(row, std::move(name), "", at::Fill(48, 0, 0, 0), kit::kStrong.Sized(28).Right());
  value.wrap = false;
  return value;
}

}  // namespace orchard
