/*
 * Builds the menu as three sheets in the same area, of which the tabs show one at a time: tiles
 * that lead to pages, sliders for sound and reading, and rows for the account and support. Tiles
 * and account rows come from tables of links, and Opener turns a link's screen name into its
 * action. Entries that are no page go to MenuScript instead.
 */
#include "account/menu/menu_layout.h"

#include "account/bars/page_plates.h"
#include "account/menu/menu_script.h"
#include "account/settings/config_slider.h"
#include "assets/flow/change_scene_async.h"
#include "core/answers.h"
#include "ui/kit/letter_card.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

constexpr Caption kPages{"ページ", "Pages", "Seiten", "Pages"};
constexpr Caption kSettings{"設定", "Settings", "Einstellungen", "Réglages"};
constexpr Caption kSupport{"その他", "More", "Mehr", "Plus"};
constexpr Caption kSound{"サウンド", "Sound", "Klang", "Son"};
constexpr Caption kReading{"メッセージ", "Reading", "Lesen", "Lecture"};
constexpr Caption kContact{"お問い合わせ", "Contact us", "Kontakt", "Nous contacter"};
constexpr Caption kClearCache{"キャッシュの削除", "Clear the cache", "Cache leeren", "Vider le cache"};

struct Link {
  const char* screen;
  const char* icon;
  // Without one, the title of the page's plate.
  std::optional<Caption> words = std::nullopt;

  // The plate is used without a null check, so a link without words must name a screen that
  // PagePlates lists. "LoginBonus" and "Title" are in no plate and therefore bring their own.
  Caption Words() const { return words ? *words : PlateOf(screen)->title; }
};

// Three to a row; each row has its own colour.
constexpr Link kTiles[] = {
    {"SelectCharacter", "favorite"},
    {"CharacterIntroduction", "groups"},
    {"MyDate", "badge"},
    {"ScenarioAlbum", "menu_book"},
    {"ImageAlbum", "photo_library"},
    {"VoiceAlbum", "graphic_eq"},
    {"Shop", "diamond"},
    {"Trade", "storefront"},
    {"Tech", "school"},
    {"LoginBonus", "event_available", Caption{"ログインボーナス", "Daily bonus", "Tagesbonus", "Bonus du jour"}},
    {"StressCheckTop", "spa"},
    {"OsusumeGame", "sports_esports"},
    {"Title", "theaters", Caption{"ギャラリー", "Galleries", "Galerien", "Galeries"}},
    {"Help", "help"},
    {"FAQ", "question_answer"},
};
// One colour for each row of three tiles. The 15 tiles use indices 0 to 4; a 16th would read index
// 5, past the end, so a new row needs a new colour too.
constexpr Color kRowColors[] = {kit::kBlossom, kit::Accent(2), kit::kGold, kit::kLeaf, kit::Accent(4)};

constexpr Link kAccountLinks[] = {{"ChangeName", "edit"},
                                  {"BirthDayRegist", "cake"},
                                  {"LanguageSelect", "language"},
                                  {"DateTransfer", "phonelink_setup"}};
constexpr Caption kToTitle{"タイトルへ戻る", "Back to the title", "Zum Titelbildschirm", "Retour à l’écran titre"};

// The tabs start at 24 and are kTouch high, so they have to end above the 128 at which the sheets
// begin.
constexpr Placement kBelowTabs = at::Fill(kit::kMargin, 128, kit::kMargin, 16);

// The shop is opened by the header's gem purchase and not by a visit to its screen, though its
// link looks like the others.
kit::Action Opener(Object& page, const std::string& screen) {
  return screen == "Shop" ? MenuScript::Shop : go::Visit(page, screen);
}

Object& BuildTiles(Object& page) {
  Object& grid = kit::Grid(page, "Tiles", kBelowTabs, {208, 152});
  for (int index = 0; const Link& link : kTiles) {
    Object& tile = kit::CardButton(grid, link.screen, Opener(page, link.screen), at::Size(208, 152)).Owner();
    // The division drops the remainder: tiles 0 to 2 get colour 0, tiles 3 to 5 colour 1. The
    // index moves on only after it is read.
    const Color color = kRowColors[index++ / 3];
    kit::Border(tile, color.WithAlpha(0.35f), 6, 14, 1.5f);
    kit::Seal(tile, link.icon, at::TopCentre(18, 76, 76), color);
    kit::Label(tile, "Label", link.Words(), at::Bottom(12, 40, 12), kit::kStrong.Sized(22).Centred()).wrap = false;
  }
  return grid;
}

// The settings come as pointers to the objects in levels, which outlive the array that carries
// them here. Each row takes its name, icon and words from its setting, and the ConfigSlider added
// to the slider is given that same setting.
void SliderCard(Object& column, std::string name, const Caption& title, Color color,
                const std::array<const LevelSetting*, 3>& settings) {
  Object& card = kit::LetterCard(column, std::move(name), at::Top(0, 404));
  kit::Label(card, "Title", title, at::Top(20, 52), kit::kTitle.Sized(32));
  kit::Ornament(card, at::TopCentre(76, 240, 16));
  // Starting 104 down, below title and ornament, the rows have 300 of the card's 404 left.
  Object& rows = kit::Column(card, "Rows", at::Fill(kit::kMargin, 104, 24, 0), 4);
  for (const LevelSetting* setting : settings) {
    Object& row = rows.AddChild(setting->name, at::Top(0, kit::kTouch));
    kit::Icon(row, "Icon", setting->icon, at::MiddleLeft(0, 36, 36), color);
    kit::Label(row, "Label", setting->words, at::MiddleLeft(52, 224, 40), kit::kStrong.Sized(24)).wrap = false;
    kit::Slide(row, "Slider", at::Fill(272, 0, 0, 0), color).Owner().Add<ConfigSlider>(*setting);
  }
}

Object& BuildSettings(Object& page) {
  Object& column = kit::Column(page, "Sliders", kBelowTabs);
  SliderCard(column, "Sound", kSound, kit::kBlossom, {&levels::bgm, &levels::se, &levels::voice});
  SliderCard(column, "Reading", kReading, kit::kLeaf,
             {&levels::messageSpeed, &levels::messageTransparent, &levels::messageTextTransparent});
  return column;
}

Object& BuildAccountRows(Object& page, MenuScript& menu) {
  constexpr Placement kRow = at::Top(0, 104);
  Object& column = kit::Column(page, "Rows", kBelowTabs);
  for (const Link& link : kAccountLinks) {
    kit::MenuRow(column, link.screen, link.icon, link.Words(), Opener(page, link.screen), kRow);
  }
  // A birthday is registered once.
  const auto& player = QARVMainSystem::userStatus;
  // The row is found by its screen name, which the loop gave it, so the entry must stay in
  // kAccountLinks. While the player's status is not loaded the row is shown. This is decided once,
  // when the menu is built.
  column.Find("BirthDayRegist")->SetActive(!player || player->birthday.empty());
  kit::MenuRow(column, "Contact", "mail", kContact, MenuScript::Inquire, kRow);
  // Unlike the shop and the mail, this starts a routine on the component, so the action needs the
  // instance.
  kit::MenuRow(column, "ClearCache", "cleaning_services", kClearCache, [&menu] { menu.ClearCache(); }, kRow);
  kit::MenuRow(column, "Top", "logout", kToTitle, go::To(page, "Top"), kRow);
  return column;
}

}  // namespace

void BuildMenu(Object& screen) {
  auto& menu = screen.Add<MenuScript>();
  Object& page = kit::Page(screen);
  // The order must match the tabs below, since a tab's number picks the sheet: 0 the tiles, 1 the
  // sliders, 2 the rows. The braces also fix the order in which the three are built.
  const std::vector<Handle<Object>> sheets{BuildTiles(page), BuildSettings(page), BuildAccountRows(page, menu)};
  // The action keeps its own copy of the handles, because the local vector ends with this
  // function.
  kit::Tabs(
      page, "Tabs", {{"Pages", kPages}, {"Settings", kSettings}, {"More", kSupport}},
      [sheets](int tab) { ShowOnly(sheets, tab); }, at::Top(24, kit::kTouch, kit::kMargin));
}

}  // namespace orchard
