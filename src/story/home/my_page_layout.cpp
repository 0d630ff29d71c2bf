/*
 * Builds the home screen: a backdrop for the time of day, a speaking character with a speech card,
 * shortcuts down both sides, banners and the way into the story. HomeCommentScript drives the
 * character, the comment and, through onSpoke, the name ribbon. The pop-up about hearts is built
 * hidden and handed to MyPageManager, which decides when to show it. Much of the layout rests on
 * shared measures, so a change to one of them moves several parts.
 */
#include "story/home/my_page_layout.h"

#include "assets/flow/change_scene_async.h"
#include "assets/pictures/change_image_language_type.h"
#include "common/look/residents.h"
#include "common/look/story_look.h"
#include "common/openers/openers.h"
#include "core/config.h"
#include "engine/base/clock.h"
#include "engine/toolkit/focus.h"
#include "story/common/home_comment_script.h"
#include "story/home/my_page_manager.h"
#include "story/home/stress_check_recovery_text.h"

namespace orchard {
namespace {

constexpr Caption kNotices{"お知らせ", "Notices", "Aktuelles", "Annonces"};
constexpr Caption kPresents{"プレゼント", "Presents", "Geschenke", "Cadeaux"};
constexpr Caption kShare{"シェア", "Share", "Teilen", "Partager"};
constexpr Caption kContinue{"ストーリーへ", "Read on", "Weiterlesen", "Lire la suite"};

struct Shortcut {
  // Serves both as the button's name and as the screen it opens.
  const char* screen;
  const char* icon;
  Caption caption;
};
constexpr Shortcut kLeftShortcuts[]{
    {"LoginBonus", "calendar_month", {"ボーナス", "Bonus", "Bonus", "Bonus"}},
    {"OsusumeGame", "apps", {"おすすめゲーム", "More games", "Weitere\nSpiele", "Autres jeux"}},
};
constexpr Shortcut kRightShortcuts[]{
    {"SelectCharacter", "groups", {"ルート選択", "Routes", "Routen", "Routes"}},
    {"ScenarioAlbum", "collections_bookmark", {"アルバム", "Album", "Album", "Album"}},
    {"Trade", "storefront", {"交換所", "Trade shop", "Tauschladen", "Échanges"}},
    {"Tech", "self_improvement", {"テクニック", "Techniques", "Techniken", "Techniques"}},
    {"StressCheckTop", "monitor_heart", {"ストレスチェック", "Stress check", "Stresscheck", "Test de\nstress"}},
};

// At home the header shows only its status line, and the footer's balloons need room above it.
constexpr float kStatusHeight = 88;
constexpr float kBalloonHeight = 36;
constexpr float kEdge = 20;
constexpr float kBannerHeight = 180;

// Night runs from 20 to 4, day from 5 to 16 and evening from 17 to 19. The hour is read once, as
// the page is built, so the backdrop doesn't change while the page stays open.
std::string BackdropOfTheHour() {
  const int hour = clock::LocalNow().Hour();
  if (hour < 5 || hour >= 20) return "backdrop/room_night";
  return hour >= 17 ? "backdrop/room_evening" : "backdrop/room";
}

// Rows are 122 apart and buttons 96 high, which leaves 26 for the caption hanging below: row 2
// starts at 16 + 244 = 260.
Placement SidePlace(bool right, int row) {
  return (right ? at::TopRight : at::TopLeft)(kEdge, 16 + 122 * static_cast<float>(row), 96, 96);
}

// A caption written on two lines has a pill that grows downwards. A caption too wide for its pill is shrunk to stay
// whole, in Japanese too (「ストレスチェック」).
void AddCaption(Object& button, const Caption& caption) {
  // Wider than the 96 of the button, so the pill sticks out on both sides; the margins leave 112
  // for the words.
  constexpr float kWidth = 124;
  constexpr float kMargin = 6;
  constexpr float kSecondLine = 22;
  Text& label = kit::Tag(button, "Caption", caption, at::BottomCentre(-18, kWidth, 32), kit::kInk.WithAlpha(0.82f));
  label.fontSize = 19;
  label.minFontSize = 14;
  label.lineSpacing = 0.8f;
  label.Owner().Place(at::Fill(kMargin, 0, kMargin, 0));
  // Looks at the text in the current language, so one caption can have two lines in German and one
  // in English.
  if (label.text.find('\n') != std::string::npos) {
    // Both offset and height change by 22, so the upper edge stays put: 32 - 18 and 54 - 40 are
    // both 14. The longer pill hangs 40 below its button, more than the gap of 26 between rows;
    // the captions with two lines are in the last row of their side.
    label.Owner().Parent()->Place(at::BottomCentre(-18 - kSecondLine, kWidth, 32 + kSecondLine));
  }
}

void AddShortcut(Object& page, const Shortcut& shortcut, const Placement& place) {
  Button& button = kit::IconButton(page, shortcut.screen, shortcut.icon, go::Visit(page, shortcut.screen), place,
                                   {.color = kit::kBlossom});
  AddCaption(button.Owner(), shortcut.caption);
}

void BuildSides(Object& page) {
  AddCaption(openers::noticeButton(page, SidePlace(false, 0)), kNotices);
  AddCaption(openers::presentButton(page, SidePlace(false, 1)), kPresents);
  AddCaption(openers::shareButton(page, SidePlace(false, 2)), kShare);
  // Starts at row 3, below the three openers.
  for (int row = 3; const Shortcut& shortcut : kLeftShortcuts) AddShortcut(page, shortcut, SidePlace(false, row++));
  for (int row = 0; const Shortcut& shortcut : kRightShortcuts) AddShortcut(page, shortcut, SidePlace(true, row++));
}

void BuildCharacter(Object& page) {
  auto& comment = page.Add<HomeCommentScript>();
  comment.characterImage = kit::Picture(page, "Character", SpritePtr(), FigurePlace(0, 72));
  // Lies over the figure as a touch area without a picture of its own; a press makes the character
  // speak, so it has no button sound.
  kit::MakeButton(
      page.AddChild("Talk", at::TopCentre(96, 400, 480)), [&comment] { comment.InitVoiceDataList(); },
      kit::Sound::kNone);
  // The page ends above the footer and its balloons, so the negative offset carries the shade on
  // down to the bottom of the screen.
  kit::Scrim(page, "Shade", at::Bottom(-kit::kFooterHeight - kBalloonHeight, 560), kit::kInk.WithAlpha(0.7f));

  // The banners reach from 20 to 200, so an offset of 220 leaves one edge width between them and
  // the card.
  Object& card = LetterCard(page, "Speech", at::Bottom(kBannerHeight + 2 * kEdge, 152, kEdge));
  comment.commentText = kit::Label(card, "Comment", "", at::Fill(100, 34, 100, 16), kit::kBody.Centred());
  Text& name = Ribbon(card, "", kit::kBlossom, 240);
  // The ribbon starts without a name. Its text and colour follow the character who spoke, and the
  // colour goes to the text's parent, which carries the image.
  comment.onSpoke.Connect([&name](int character) {
    name.text = ResidentOf(character).name.Now();
    name.Owner().Parent()->Get<Image>()->color = kit::Accent(character);
  });
  // The step is copied into the handler because the parameter is gone by the time of a press; the
  // comment script belongs to the page and can be held by reference.
  const auto step = [&comment](int add) { return [&comment, add] { comment.CharacterChange(add); }; };
  const kit::ButtonOptions quiet{.sound = kit::Sound::kSelect, .color = kit::kGold};
  kit::IconButton(card, "Previous", "chevron_left", step(-1), at::MiddleLeft(6, kit::kTouch, kit::kTouch), quiet);
  kit::IconButton(card, "Next", "chevron_right", step(1), at::MiddleRight(6, kit::kTouch, kit::kTouch), quiet);
}

void BuildWelcome(Object& page) {
  Object& ribbon = kit::Picture(page, "Welcome", SpritePtr(), at::TopCentre(20, 480, 120)).Owner();
  ribbon.scale = {0.7f, 0.7f};
  ribbon.Add<ChangeImageLanguageType>().baseFileName = "welcome.png";
}

Object& BuildIncentive(Object& screen) {
  const auto popUp = kit::PopUp(screen, "StressCheckRecovery", "", {.size = {640, 816}, .hidden = true});
  // Refers to the pop-up's root object and not to the local popUp, which ends with this function.
  const auto close = [&root = popUp.root] { root.SetActive(false); };
  // Cancelling with the pad closes the pop-up just as the button does.
  popUp.root.Get<FocusTrap>()->onCancel = close;
  kit::Icon(popUp, "Heart", kit::kHearts.icon, at::TopCentre(8, 72, 72), kit::kHearts.color);
  auto& words = popUp.root.Add<StressCheckRecoveryText>();
  // Title and text are left empty here; MyPageManager sets the words through
  // StressCheckRecoveryText before it shows the pop-up.
  words.titleText = popUp.title;
  words.mainText = kit::Label(popUp, "Text", "", at::Fill(40, 88, 40, 16), kit::kBody.Centred());
  kit::SecondaryButton(popUp.footer, "Close", caption::close, close, kit::kButtonSize, {.sound = kit::Sound::kCancel});
  return popUp.root;
}

}  // namespace

void BuildMyPage(Object& screen) {
  Object& page = kit::Page(screen, BackdropOfTheHour());
  // Leaves the status line free above, and the footer with its balloons below.
  page.Place(at::Fill(0, kStatusHeight, 0, kit::kFooterHeight + kBalloonHeight));
  BuildCharacter(page);
  BuildWelcome(page);
  BuildSides(page);
  openers::banners(page, at::BottomLeft(kEdge, kEdge, 401, kBannerHeight), at::BottomRight(kEdge, kEdge, 264, 88));
  // Sits on top of the small banner: that one ends at 108, this button starts at 118 and ends at
  // 200, level with the large banner.
  kit::PrimaryButton(page, "ReadOn", kContinue, go::Visit(screen, "Story"), at::BottomRight(kEdge, kEdge + 98, 264, 82),
                     {.icon = "auto_stories"});
  screen.Add<MyPageManager>().StressCheckRecoveryPOP = BuildIncentive(screen);
}

}  // namespace orchard
