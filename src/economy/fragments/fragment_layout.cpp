/*
 * Builds the fragment screen and hands its parts to `FragmentManager`, which decides from then on
 * what is visible. The page holds the selected resident twice, once inviting and once waiting,
 * above a card with the fragments and the watch button. Two pop-ups for the result lie on the
 * screen itself, not on the page. Texts that depend on the balance or the clock are created here
 * without their values.
 */
#include "economy/fragments/fragment_layout.h"

#include <algorithm>

#include "common/look/item_art.h"
#include "common/look/pop_ups.h"
#include "common/look/residents.h"
#include "common/look/story_look.h"
#include "core/qarv_main_system.h"
#include "economy/fragments/fragment_manager.h"
#include "economy/fragments/fragment_remarks.h"
#include "ui/effects/sparkles.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kRule{"かけら3つで、ダイヤ1個になります。", "Three fragments make one gem.",
                        "Drei Splitter ergeben einen Diamanten.", "Trois éclats forment un diamant."};
constexpr Caption kWatch{"広告を見る", "Watch an advert", "Werbung ansehen", "Voir une publicité"};
constexpr Caption kGotFragment{"かけらを獲得", "A gem fragment", "Ein Splitter", "Un éclat de diamant"};
constexpr Caption kGotGem{"ダイヤが完成しました", "A whole gem!", "Ein ganzer Diamant!", "Un diamant entier !"};

// Also the number of displays: the count held runs from 0 to 2, because the third fragment turns
// into a gem and the count returns to 0.
constexpr int kFragmentsInGem = 3;

// The fragments held, the places still empty, and the gem that they will make.
Object& AddDisplay(Object& parent, int held, const Placement& place) {
  Object& row = Row(parent, "Fragments" + std::to_string(held), place, 12);
  for (int i = 0; i < kFragmentsInGem; ++i) {
    // With one held, the first medallion has a gold rim and the other two a faded one.
    Image& fragment = Medallion(row, "Fragment", at::Size(96, 96), i < held ? kGold : kFadedInk);
    fragment.sprite = ItemSprite("item_fragment");
    // The tint leaves a faint silhouette in a place that is still empty.
    if (i >= held) fragment.color = kInk.WithAlpha(0.12f);
  }
  Icon(row, "Arrow", "arrow_forward", at::Size(40, 40), kGold);
  Medallion(row, "Gem", at::Size(112, 112)).sprite = ItemSprite("item_gem");
  return row;
}

// Builds one row for each count, all at the same place, and entry i must show i fragments:
// `CheckFragment` uses the count as the index. A new fragment therefore changes which row is
// visible and redraws nothing.
std::vector<Handle<Object>> AddDisplays(Object& parent, const Placement& place) {
  std::vector<Handle<Object>> displays;
  displays.reserve(kFragmentsInGem);
  for (int held = 0; held < kFragmentsInGem; ++held) displays.emplace_back(AddDisplay(parent, held, place));
  return displays;
}

// `character` must be a resident's number from 1, since it is the index into the remarks plus one.
// Both layers fill the same space, and `TimeCheck` shows one at a time.
Object& AddCharacter(Object& page, int character, bool waiting) {
  const FragmentRemarks& remarks = kFragmentRemarks[character - 1];
  Object& layer = page.AddChild(waiting ? "Waiting" : "Inviting");
  Picture(layer, "Portrait", "portrait/" + ResidentOf(character).prefix, FigurePlace(0, -8));
  Object& balloon = Card(layer, "Balloon", at::Bottom(376, 120, kMargin));
  Border(balloon, Accent(character), 0, kRadius, 3);
  Label(balloon, "Comment", waiting ? remarks.waiting : remarks.inviting, at::Fill(28, 8, 28, 8), kBody.Centred());
  return layer;
}

void AddCounter(Object& page, FragmentManager& fragments) {
  Object& counter = Card(page, "Counter", at::Bottom(40, 320, kMargin));
  fragments.FragmentObjects = AddDisplays(counter, at::Top(24, 112));
  Label(counter, "Rule", kRule, at::Top(144, 48, kMargin), kNote.Centred());
  // Shared by the button and the countdown, which take turns, so the card keeps its shape when the
  // wait begins or ends.
  const Placement action = at::Bottom(28, kTouch, 64);
  fragments.watchButton =
      PrimaryButton(counter, "Watch", kWatch, FragmentManager::ShowAds, action, {.icon = "play_circle"});
  fragments.timeFrame = Shape(counter, "TimeFrame", action, kMist, {.radius = kRound}).Owner();
  Icon(*fragments.timeFrame, "Icon", "schedule", at::MiddleLeft(28, 40, 40));
  fragments.timeFrameText = Label(*fragments.timeFrame, "Countdown", "", at::Fill(72, 0, 24, 0), kStrong.Centred());
}

PopUpParts AddResult(Object& screen, std::string name, const Caption& title, float height) {
  const auto popUp = KeptPopUp(screen, std::move(name), title, {640, height});
  PrimaryButton(popUp.footer, "OK", caption::ok, Closing(popUp), kButtonSize, {.sound = Sound::kNone});
  return popUp;
}

// The small pop-up is for a first or second fragment and shows the new count. The large one is for
// the third, where the count is back at 0 and the gems before and after tell more.
void AddResults(Object& screen, FragmentManager& fragments) {
  const auto small = AddResult(screen, "FragmentWon", kGotFragment, 480);
  fragments.POPUPFragmentObjects = AddDisplays(small, at::Top(32, 112));
  Label(small, "Rule", kRule, at::Top(156, 48, kMargin), kNote.Centred());
  fragments.popUpObject_SS = small.root;

  const auto large = AddResult(screen, "GemWon", kGotGem, 656);
  Image& gem = Medallion(large, "Gem", at::TopCentre(24, 216, 216));
  gem.sprite = ItemSprite("item_gem");
  BuildSparkleBurst(gem.Owner());
  const BeforeAndAfter change = ChangePlate(large, kGems, at::Top(272, 104, 40));
  // `AddFragment` writes both numbers just before it opens a pop-up.
  fragments.LeftText = change.before;
  fragments.RightText = change.after;
  fragments.popUpObject_L = large.root;
}

}  // namespace

void BuildFree(Object& screen) {
  auto& fragments = screen.Add<FragmentManager>();
  // The selection may be a number that is no resident's, such as 0, which becomes 1 here. Without
  // this the remarks would be read outside their array.
  const int character = std::clamp(QARVMainSystem::selectCharaNumber, 1, kResidentCount);
  Object& page = Page(screen, PlaceOf(character));
  fragments.charaLayerObj = AddCharacter(page, character, false);
  fragments.CoolTimeLayerObj = AddCharacter(page, character, true);
  AddCounter(page, fragments);
  AddResults(screen, fragments);
}

}  // namespace orchard
