/*
 * Builds the birthday screen: a page with a portrait and, at the bottom, a card with three
 * drop-downs and the register button. The drop-downs are created empty, and BirthdayMenu fills
 * them when it starts; this code stores them in its handles and connects them.
 */
#include "features/birthday/birthday_layout.h"

#include "assets/flow/change_scene_async.h"
#include "common/look/story_look.h"
#include "features/birthday/birthday_menu.h"

namespace orchard {
namespace {

constexpr Caption kTitle{"誕生日の登録", "Your birthday", "Dein Geburtstag", "Votre anniversaire"};
constexpr Caption kQuestion{"ケーキはいつ焼こう？", "When shall I bake the cake?", "Wann backe ich die Torte?",
                            "Pour quand, le gâteau ?"};
constexpr Caption kYear{"年", "Year", "Jahr", "Année"};
constexpr Caption kMonth{"月", "Month", "Monat", "Mois"};
constexpr Caption kDay{"日", "Day", "Tag", "Jour"};
constexpr Caption kOnce{"一度登録した誕生日は変更できません。", "Once registered, your birthday cannot be changed.",
                        "Einmal eingetragen, lässt sich dein Geburtstag nicht mehr ändern.",
                        "Une fois enregistrée, la date ne peut plus être modifiée."};
constexpr Caption kRegister{"登録する", "Register", "Eintragen", "Enregistrer"};

DropDown& AddChoice(Object& card, std::string name, const Caption& caption, float left, float width) {
  // The caption needs `name` before the next line moves it away.
  kit::Label(card, name + "Caption", caption, at::TopLeft(left + 8, 56, width, 36), kit::kStrong.Sized(24));
  return kit::Choice(card, std::move(name), {}, at::TopLeft(left, 96, width, kit::kTouch));
}

}  // namespace

void BuildBirthDayRegist(Object& screen) {
  Object& page = kit::TitledPage(screen, kTitle, go::Back(screen), "backdrop/kitchen");
  kit::Picture(page, "Theo", "portrait/theo_festive", FigurePlace(0, 48));
  kit::Scrim(page, "Shade", at::Bottom(0, 560), kit::kInk.WithAlpha(0.65f));

  // The menu sits on the screen itself, and the callbacks below hold it by reference, so it must
  // last as long as the controls on the page.
  auto& menu = screen.Add<BirthdayMenu>();
  Object& card = LetterCard(page, "Birthday", at::Bottom(40, 408, 24));
  Ribbon(card, kQuestion, kit::kBlossom, 480);
  // The three share one row with gaps of 16: 32 + 224 ends at 256, the month runs from 272 to 448
  // and the day from 464 to 640. A wider one moves those after it.
  menu.dropDownYear = AddChoice(card, "DropdownYear", kYear, 32, 224);
  menu.dropDownMonth = AddChoice(card, "DropdownMonth", kMonth, 272, 176);
  menu.dropDownDay = AddChoice(card, "DropdownDay", kDay, 464, 176);
  // The year counts as well as the month, because February's length depends on it. The day is left
  // out, since DropDownDayUpdate resets it and would undo each choice of a day.
  for (const auto& choice : {menu.dropDownYear, menu.dropDownMonth}) {
    choice->onChanged.Connect([&menu](int) { menu.DropDownDayUpdate(); });
  }
  kit::Label(card, "Once", kOnce, at::Top(196, 80, 36), kit::kNote.Centred());
  // The handle is kept because BirthdayMenu enables or disables this button at every update, by
  // whether all three parts are chosen.
  menu.DecideButton = kit::PrimaryButton(card, "Decide", kRegister, [&menu] { menu.Regist(); },
                                         at::BottomCentre(kit::kMargin, 400, kit::kTouch), {.icon = "cake"});
}

}  // namespace orchard
