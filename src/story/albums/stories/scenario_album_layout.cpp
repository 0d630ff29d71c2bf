/*
 * Builds the story album's screen and wires it to a ScenarioAlbunManager, which is added first so
 * that the builders can fill its handles. Two rows of tabs stand above a toolbar and a list, with
 * a hidden pop-up for the choice of route. Presses go straight to the manager's methods, while the
 * look of a list entry comes from the templates that the manager calls when it fills the list. The
 * handlers hold the manager by reference, so they rely on it living as long as the screen's
 * controls.
 */
#include "story/albums/stories/scenario_album_layout.h"

#include "engine/toolkit/focus.h"
#include "story/albums/album_look.h"
#include "story/albums/stories/scenario_albun_manager.h"

namespace orchard {
namespace {

using namespace kit;
using FuncType = ScenarioAlbumButton::FuncType;

// The wordings stand in the order Japanese, English, German, French.
constexpr Caption kMainTab{"メイン", "Main", "Story", "Histoire"};
constexpr Caption kGachaTab{"ガチャ", "Boxes", "Boxen", "Boîtes"};
constexpr Caption kEventTab{"イベント", "Events", "Events", "Événements"};
constexpr Caption kTradeTab{"交換", "Trade", "Tausch", "Échanges"};
constexpr Caption kTechniqueTab{"テクニック", "Techniques", "Techniken", "Techniques"};
constexpr Caption kUnread{"未読", "Unread", "Neu", "Non lus"};
constexpr Caption kChooseRoute{"どちらの展開を読みますか？", "Which version?", "Welche Wendung?", "Quelle version ?"};
constexpr Caption kHappyRoute{"ハッピー展開", "Happy version", "Glückliche Wendung", "Version heureuse"};
constexpr Caption kNormalRoute{"ノーマル展開", "Normal version", "Normale Wendung", "Version normale"};
constexpr Caption kRouteNote{"この話には、ふたつの展開があります。", "This part comes in two versions.",
                             "Dieser Teil kann zwei Wendungen nehmen.", "Cet épisode existe en deux versions."};

// The toolbar ends where the list begins: it starts at kListTop - kTouch and is kTouch high.
constexpr float kListTop = 296;
constexpr float kFilterWidth = 144;

// Equal margins of kTouch + 8 clear the buttons at both ends and keep the heading centred. Beside
// the filter the right margin grows by 144: the filter starts kTouch from the right edge and is
// 144 wide, so a gap of 8 remains.
constexpr Placement HeadingPlace(bool besideFilter) {
  return at::Fill(kTouch + 8, 12, kTouch + 8 + (besideFilter ? kFilterWidth : 0), 12);
}

// Turns a record into the look of its row: not interactable means locked, and not read means
// marked as unread. The hint tells what a press does, a chevron for entries that open a further
// list and a play arrow for those that start a story.
AlbumRow RowOf(const ScenarioAlbumButton& record, Color accent) {
  const auto row = [&](std::string_view icon, std::string_view hint) {
    return AlbumRow{record.text, icon, accent, !record.interactable, !record.isReaded, hint};
  };
  switch (record.funcType) {
    case FuncType::SetEventStage: return row("celebration", "chevron_right");
    case FuncType::SetEventScenarioList:
    case FuncType::SetScenarioList: return row("auto_stories", "chevron_right");
    case FuncType::SideStoryScenarioStart: return row("mail", "play_arrow");
    default: return row("history_edu", "play_arrow");
  }
}

// The heading stands in the middle of the toolbar, and gives way to the filter while that is offered.
class HeadingRoom : public Component {
 public:
  // Must be set before the first late update, which uses it unchecked.
  Handle<Object> filter;

 private:
  // Follows the filter's visibility by comparing it with the last frame, so the heading is placed
  // anew just when the filter comes or goes.
  void OnLateUpdate() override {
    const bool narrow = filter->IsActiveSelf();
    if (std::exchange(narrow_, narrow) != narrow) Owner().Place(HeadingPlace(narrow));
  }

  // Matches HeadingPlace(false), with which the toolbar builds the heading.
  bool narrow_ = false;
};

void BuildToolbar(Object& page, ScenarioAlbunManager& album) {
  Object& bar = page.AddChild("Toolbar", at::Top(kListTop - kTouch, kTouch, 24));
  album.heading = BuildNotice(bar, "Heading", "", HeadingPlace(false));
  album.heading->font = Font::kSerif;
  album.returnStageButton = IconButton(bar, "ToTop", "format_list_bulleted", [&album] { album.InitScenarioList(); },
                                       at::MiddleRight(0, kTouch, kTouch), {.sound = Sound::kCancel});
  album.returnHierarchyButton = IconButton(bar, "Up", "arrow_back", [&album] { album.ReturnHierarchy(); },
                                           at::MiddleLeft(0, kTouch, kTouch), {.sound = Sound::kCancel});

  Object& filter = bar.AddChild("Unread", at::MiddleRight(kTouch, kFilterWidth, kTouch));
  // Sits on the notice's parent, so the whole notice moves and not just its text.
  album.heading->Owner().Parent()->Add<HeadingRoom>().filter = filter;
  const Placement pill = at::Fill(0, 12, 0, 12);
  Text& off = BuildNotice(filter, "Off", kUnread, pill);
  // Covers the "Off" pill in the same place. The manager shows it while the filter is on, so the
  // pill below needs no change.
  album.unReadOnlyMark = Tag(filter, "On", kUnread, pill).Owner().Parent();
  album.unReadButton = MakeButton(filter, [&album] { album.PushUnRead(); }, Sound::kSelect);
  album.unReadButton->targetGraphic = off.Owner().Parent()->Get<Image>();
}

void BuildList(Object& page, ScenarioAlbunManager& album) {
  album.list = BuildLazyList(page, "Stories", at::Fill(0, kListTop, 0, 0), kAlbumRowHeight, {.empty = std::nullopt});
  // Runs when an entry is built, so the accent follows the character tab of that moment. Tabs
  // count from 0 and accents from 1: tab 2 takes accent 3.
  album.scenario_frame_template = [&album](Object& item, const ScenarioAlbumButton& record, Action press) {
    BuildAlbumRow(item, RowOf(record, Accent(album.TAB2->tabNo + 1)), std::move(press)).interactable =
        record.interactable;
  };
  album.tipTemplate = [](Object& item, const std::string& title, Action press) {
    BuildAlbumRow(item, {.text = title, .icon = "lightbulb", .accent = kLeaf, .hint = "info"}, std::move(press));
  };
  // The album's own notice for an empty list, one row high at the top of the list; the list's
  // built-in one is turned off above.
  album.noHaveText =
      BuildNotice(page, "Empty", caption::nothingYet, at::Top(kListTop + kGap, kAlbumRowHeight, kMargin));
}

void BuildRoutePopUp(Object& screen, ScenarioAlbunManager& album) {
  // Looks up the pop-up when called, so it can be handed to PopUp before POPUP_SelectRoute is set.
  // Closing drops the choice without a scene change.
  const auto close = [&album] { album.POPUP_SelectRoute->SetActive(false); };
  const auto popUp = PopUp(screen, "SelectRoute", kChooseRoute,
                           {.size = {600, 480}, .hidden = true, .onClose = close, .footer = false});
  album.POPUP_SelectRoute = popUp.root;
  popUp.root.Get<FocusTrap>()->onCancel = close;
  Label(popUp, "Note", kRouteNote, at::Top(8, 80, 48), kBody.Centred());
  // The numbers 2 and 1 are the routeChoice values that SelectRouteDecide stores, so they must
  // stay with their buttons.
  album.happyRouteButton = PrimaryButton(popUp, "Happy", kHappyRoute, [&album] { album.SelectRouteDecide(2); },
                                         at::Top(112, kTouch, 72), {.icon = "favorite"});
  album.normalRouteButton = SecondaryButton(popUp, "Normal", kNormalRoute, [&album] { album.SelectRouteDecide(1); },
                                            at::Top(216, kTouch, 72), {.icon = "local_florist"});
}

}  // namespace

void BuildScenarioAlbum(Object& screen) {
  auto& album = screen.Add<ScenarioAlbunManager>();
  Object& page = Page(screen, "backdrop/orchard", 0.3f);
  ResidentScene& scene = AddResidentScene(screen, 768);
  // The order of the tabs is their number, which the manager compares with kMain and kTechniques.
  // The handler uses unReadButton, which BuildToolbar sets further down, so no tab may change
  // before that.
  album.TAB1 = Tabs(
      page, "Kinds",
      {{"Main", kMainTab},
       {"Gacha", kGachaTab},
       {"Events", kEventTab},
       {"Trade", kTradeTab},
       {"Techniques", kTechniqueTab}},
      [&album](int) { album.CheckUnreadONOFF(); }, at::Top(kGap, kTouch, kMargin));
  for (const TabManager::Tab& tab : album.TAB1->tabList) tab.Icon->position.y += 14;  // clear of the words
  album.TAB2 =
      CharacterTabsThenAll(page, "Characters", [&scene](int tab) { scene.ShowTab(tab); }, at::Top(112, 96, kMargin));
  BuildToolbar(page, album);
  BuildList(page, album);
  // Needs the finished list, hence after BuildList.
  scene.list = album.list->view;
  BuildRoutePopUp(screen, album);
}

}  // namespace orchard
