/*
 * Assembles a page with character tabs over a carousel, and a card for an empty strip in the same
 * place. Choosing a tab swaps the backdrop. Callers add their cards first and call TurnTo
 * afterwards, because it takes the last page from the number of children. Showing the card for an
 * empty strip is also left to them.
 */
#include "common/look/showcase.h"

#include "common/look/item_art.h"
#include "common/look/story_look.h"
#include "common/look/thumnail_script.h"
#include "core/translation.h"
#include "engine/base/strings.h"
#include "engine/storage/resources.h"
#include "ui/kit/kit.h"

namespace orchard {

using namespace kit;

Object& ComingSoonCard(Object& page, std::string words, const Placement& place) {
  Object& card = Card(page, "ComingSoon", place);
  EmblemMedallion(card, {"hourglass_empty", kGold}, at::Centre(0, 48, 128, 128));
  Label(card, "Label", Translated(words), at::Centre(0, -80, 540, 96), kHeading.Centred());
  card.SetActive(false);
  return card;
}

Showcase BuildShowcase(Object& screen, std::string time, bool withAll) {
  // The strip is 640 - 124 + 48 = 564 high, so it reaches 48 past kShowcaseBottom.
  constexpr float kStripTop = 124;
  // The carousel keeps room below its cards.
  constexpr float kStripHeight = kShowcaseBottom - kStripTop + 48;
  Object& page = Page(screen, PlaceOf(0, time));
  TabManager& tabs = CharacterTabs(page, "Characters", {}, at::Top(kGap, 104, kMargin), withAll);
  const Handle<Image> backdrop = screen.Find("Backdrop")->Get<Image>();
  // This runs long after the function has returned, so it captures the handle and `time` by value.
  tabs.LinkCharacterList([=](int character) { backdrop->sprite = resources::Sprite(PlaceOf(character, time)); },
                         withAll);
  MyScroll& strip = Carousel(page, "Strip", at::Top(kStripTop, kStripHeight), {.spacing = 112});
  // On the card, since the backdrop would swallow them.
  for (const char* pageMark : {"Dots", "PageNumber"}) strip.Owner().Find(pageMark)->position.y += 56;

  Object& comingSoon =
      ComingSoonCard(page, "配信開始までお待ちください", at::Top(kStripTop + 12, kStripHeight - 64, 56));
  return {page, tabs, strip, comingSoon};
}

void AddShowcaseCard(MyScroll& strip, std::string_view picturePath, const std::string& title, const std::string& text) {
  Object& card = Card(*strip.Content, "Card", at::Size(0, 0));
  auto& thumbnail = card.Add<ThumnailScript>();
  thumbnail.thumnail = Thumbnail(card, "Picture", at::Top(12, 256, 12));
  // Writes through the `thumnail` handle, so that has to be set first.
  thumbnail.SetThumnailImage(FileStem(picturePath));
  Label(card, "Title", title, at::Top(276, 52, kMargin), kHeading.Centred());
  Ornament(card, at::TopCentre(330, 240, 16));
  Label(card, "Description", text, at::Fill(kMargin, 350, kMargin, 44), kNote.Centred());
}

void TurnTo(MyScroll& strip, int no) {
  // Pages count from 0: five cards make 4 the last. The limit is set before the number, which has
  // to lie within the new range.
  strip.SetMax(strip.Content->ChildCount() - 1);
  strip.SetNum(no);
}

}  // namespace orchard
