// The pieces that the event screens' layouts share.
#pragma once

#include "common/look/story_look.h"
#include "story/events/picture_carousel.h"
#include "ui/kit/kit.h"

namespace orchard {

constexpr std::string_view kFestivalEvening = "backdrop/lake_evening";
constexpr std::string_view kFestivalNight = "backdrop/lake_night";

constexpr Caption kProgressCaption{"進行度", "Progress", "Fortschritt", "Progression"};
constexpr kit::Emblem kProgressEmblem{"auto_stories", kit::kBlossom};
constexpr Caption kAlbumCaption{"アルバム", "Album", "Album", "Album"};
constexpr Caption kMiniGameCaption{"ミニゲーム", "Mini game", "Minispiele", "Mini-jeu"};

// A page for the screens that have the footer but not the header.
Object& EventPage(Object& screen, const Caption& title, kit::Action back, std::string_view backdrop = kFestivalEvening);
// The joined event's banner, `top` below the page's edge.
void AddEventBanner(Object& page, float top = kit::kGap, float width = 656);
// The chosen route's character, dressed for the festival, on the screen's backdrop.
void AddRouteFigure(Object& screen, float x, float top);
PictureCarousel& AddPictureCarousel(Object& parent, std::string name, const Placement& place, float captionHeight = 0);
// A row of a card: an icon and words on the left, and on the right the value, which is returned.
Text& AddFact(Object& parent, std::string name, const kit::Emblem& emblem, const kit::Words& words, float top);

}  // namespace orchard
