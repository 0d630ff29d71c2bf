/*
 * Builds the joined event's home screen and hands its parts to the EventMain component. Most texts
 * start empty, and the component fills them when it starts, when a page is turned or on every
 * frame. The carousel gets a function for building its cards, so no reward has to be known while
 * the screen is laid out.
 */
#include "story/events/home/event_main_layout.h"

#include "assets/flow/change_scene_async.h"
#include "story/events/event_look.h"
#include "story/events/home/event_main.h"

namespace orchard {
namespace {

constexpr Caption kTitle{"イベント", "Event", "Event", "Événement"};
constexpr Caption kHelp{"遊び方", "Help", "Hilfe", "Aide"};
constexpr Caption kData{"データ", "Progress", "Stand", "Suivi"};
constexpr Caption kRewards{"イベント特典", "Rewards", "Belohnungen", "Récompenses"};
constexpr Caption kMission{"ミッション", "Mission", "Mission", "Mission"};
constexpr Caption kContinue{"続きを読む", "Read on", "Weiterlesen", "Lire la suite"};

// The words hang 28 below the button's edge, so the column that holds these buttons needs more
// spacing than that.
void AddSideButton(Object& column, std::string name, std::string_view icon, const Caption& words, kit::Action action) {
  Button& button = kit::IconButton(column, std::move(name), icon, std::move(action), at::Size(96, 96));
  kit::Outlined(kit::Label(button.Owner(), "Label", words, at::BottomCentre(-28, 144, 36),
                           kit::kStrong.Sized(24).In(kWhite).Centred()));
}

// Builds one empty card; EventMain later gives it its picture, words and mark.
ThumnailScript& BuildRewardCell(Object& content) {
  auto& cell = content.AddChild("Reward", at::Size(0, 0)).Add<ThumnailScript>();
  kit::Shape(cell.Owner(), "Plate", at::Fill(40, 0, 40, 0), kit::kPetal.WithAlpha(0.6f));
  cell.thumnail = kit::Picture(cell.Owner(), "Picture", SpritePtr(), at::MiddleLeft(56, 184, 80));
  cell.thumnail->cornerRadius = 12;
  // The picture ends at 56 + 184 = 240, so words that start at 248 keep 8 clear of it.
  cell.text = kit::Label(cell.Owner(), "Caption", "", at::Fill(248, 0, 52, 0), kit::kStrong.Sized(22));
  // Earned already.
  cell.clearIcon =
      kit::Shape(cell.Owner(), "Cleared", at::TopLeft(212, 6, 40, 40), kit::kLeaf, {.radius = kit::kRound});
  kit::Icon(cell.clearIcon->Owner(), "Icon", "done", at::Size(26, 26), kWhite);
  // Hidden until EventMain calls SetClearIcon for a reward that was earned or a story that was
  // read.
  cell.clearIcon->Owner().SetActive(false);
  return cell;
}

}  // namespace

void BuildEventMain(Object& screen) {
  // Back goes to the "Event" screen by name, whichever screen the player came from.
  Object& page = EventPage(screen, kTitle, go::To(screen, "Event"), kFestivalNight);
  // Added before the buttons, because their actions refer to it. It belongs to the screen and so
  // outlives this function.
  auto& home = screen.Add<EventMain>();
  AddRouteFigure(screen, 48, 288);
  AddEventBanner(page, 8, 512);

  Object& side = page.AddChild("Side", at::TopLeft(kit::kMargin, 200, 96, 400));
  // Three buttons of 96 with two gaps of 32 take 352 of the column's 400, which leaves room for
  // the last button's words below it.
  side.Add<ColumnLayout>().spacing = 32;
  AddSideButton(side, "FAQ", "help_outline", kHelp, go::Visit(screen, "EventFAQ"));
  AddSideButton(side, "Data", "insights", kData, go::Visit(screen, "EventData"));
  AddSideButton(side, "Album", "auto_stories", kAlbumCaption, [&] { home.ALBUM(); });

  Object& card = LetterCard(page, "Card", at::Bottom(kit::kGap, 376, kit::kMargin));
  Object& time = Ribbon(card, "", kit::kInk, 520).Owner();
  // Both texts lie in one ribbon, the words from the left and the time aligned right, so a time
  // that changes its length keeps its right edge.
  home.limitText = kit::Label(time, "Limit", "", at::Fill(8, 0, 220, 0), kit::kBody.Sized(24).In(kit::kPetal));
  home.limitTimeText = kit::Label(time, "Time", "", at::Fill(220, 0, 8, 0), kit::kStrong.In(kWhite).Right());
  kit::Label(card, "Rewards", kRewards, at::TopLeft(kit::kMargin, 36, 220, 40), kit::kHeading.Sized(26));
  home.itemText = kit::Label(card, "Item", "", at::TopRight(kit::kMargin, 36, 368, 40), kit::kNote.Right());
  MyScroll& pages = kit::Carousel(card, "RewardList", at::Top(76, 120, 12), {.dots = false});
  home.carousel = pages.Owner().Add<PictureCarousel>();
  // The pages and the cell builder must be set before EventMain adds its first card.
  home.carousel->pages = pages;
  home.carousel->buildCell = BuildRewardCell;

  kit::Ornament(card, at::Top(192, 16, 120));
  home.headLineText = kit::Label(card, "Headline", "", at::Top(208, 56, kit::kMargin), kit::kHeading.Centred());
  Button& next = kit::PrimaryButton(
      card, "Continue", kContinue, [&] { home.NextScenarioStart(); }, at::BottomCentre(24, 480, kit::kTouch));
  // The handle is the parent of what Tag returns, so that hiding it takes away the tag and not
  // just a part inside it. As a child of the button, the tag keeps its place on the button's
  // corner.
  home.missionObj =
      kit::Tag(next.Owner(), "Mission", kMission, at::TopRight(-24, -8, 152, 36), kit::kLeaf).Owner().Parent();
}

}  // namespace orchard
