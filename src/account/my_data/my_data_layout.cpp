/*
 * Builds the player's data page: one card for the player, then one for each resident. The texts
 * start empty, and their labels are handed to MyDataManager, which holds them from then on.
 */
#include "account/my_data/my_data_layout.h"

#include "account/my_data/my_data_manager.h"
#include "ui/kit/letter_card.h"
#include "ui/kit/residents.h"

namespace orchard {
namespace {

Text& Fact(Object& card, std::string name, std::string_view icon, float left) {
  // The icon's name is put together before the next line moves the string away, so these two lines
  // cannot change places.
  kit::Icon(card, name + "Icon", icon, at::BottomLeft(left, 32, 30, 30), kit::kGold);
  return kit::Label(card, std::move(name), "", at::BottomLeft(left + 40, 26, 180, 42));
}

void BuildPlayerCard(Object& list, MyDataManager& data) {
  Object& card = kit::LetterCard(list, "Player", at::Top(0, 168));
  kit::Seal(card, "history_edu", at::MiddleLeft(32, 108, 108));
  data.userNameText = kit::Label(card, "Name", "", at::Top(24, 64, 168, kit::kMargin), kit::kHeading.Sized(38));
  // A fact's text starts 40 after its left edge and is 180 wide, so this one ends at 388, just
  // short of the next at 392.
  data.idText = Fact(card, "Id", "badge", 168);
  data.birthDayText = Fact(card, "Birthday", "cake", 392);
}

Text& ResidentCard(Object& list, const kit::Resident& resident) {
  const Color accent = kit::Accent(resident.number);
  Object& card = kit::Card(list, resident.name.en, at::Top(0, 176));
  kit::Picture(card, "Face", resident.Portrait("_icon"), at::TopLeft(36, 10, 112, 112));
  kit::Tag(card, "Name", resident.name, at::BottomLeft(20, 10, 144, 34), accent);
  kit::Shape(card, "Rule", at::MiddleLeft(184, 3, 112), accent.WithAlpha(0.4f), {.radius = 1});
  return kit::Label(card, "Progress", "", at::Fill(208, 8, kit::kGap, 8), kit::kBody.Sized(24));
}

}  // namespace

void BuildMyDate(Object& screen) {
  auto& data = screen.Add<MyDataManager>();
  Object& list = *kit::List(kit::Page(screen, "backdrop/room", 0.45f), "Data").content;
  BuildPlayerCard(list, data);
  // Labels are added in the order of kResidents, so an index into charaTexts is the resident's
  // index there.
  for (const kit::Resident& resident : kit::kResidents) data.charaTexts.emplace_back(ResidentCard(list, resident));
}

}  // namespace orchard
