/*
 * Lays out the daily bonus screen: a card with today's gift and the four coming days, and below it
 * a place shared by the advert offer and the extra gift. The pictures, counts and texts start
 * empty; their handles go to `LoginBonusManager`, which is therefore added before the parts are
 * built. Nothing here reads the bonus itself.
 */
#include "economy/login_bonus/login_bonus_layout.h"

#include <array>

#include "assets/flow/change_scene_async.h"
#include "common/look/item_art.h"
#include "economy/login_bonus/login_bonus_manager.h"
#include "ui/effects/sparkles.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kLoginBonus{"ログインボーナス", "Daily bonus", "Tagesbonus", "Bonus du jour"};
constexpr Caption kToday{"今日のお届けもの", "In today’s post", "Heute in der Post", "Au courrier du jour"};
// The number of captions sets the number of slots that `AddComingDays` builds.
constexpr std::array kComingDays{Caption{"明日", "Tomorrow", "Morgen", "Demain"},
                                 Caption{"2日後", "In 2 days", "In 2 Tagen", "Dans 2 jours"},
                                 Caption{"3日後", "In 3 days", "In 3 Tagen", "Dans 3 jours"},
                                 Caption{"4日後", "In 4 days", "In 4 Tagen", "Dans 4 jours"}};
constexpr Caption kOffer{"広告を見ると、もうひとつもらえます。", "Watch an advert for one more gift.",
                         "Sieh dir eine Werbung an, dann gibt es noch ein Geschenk.",
                         "Regardez une publicité pour un cadeau de plus."};
constexpr Caption kGetMore{"もっともらう", "Get more", "Mehr erhalten", "En recevoir plus"};
constexpr Caption kTaken{"今日は受け取り済み", "Received today", "Heute schon erhalten", "Déjà reçu aujourd’hui"};
constexpr Caption kExtra{"おまけ", "Extra gift", "Zugabe", "En prime"};

// Starts 24 under the calendar card, which ends at 88 + 768 = 856. Being 208 tall, it ends at
// 1088, and the close button follows at 1120. A change to one of these heights moves the others.
constexpr Placement kExtraPlace = at::Top(880, 208, kMargin);

void AddToday(Object& card, LoginBonusManager& bonus) {
  Label(card, "Title", kLoginBonus, at::Top(28, 80, kMargin), kDisplay);
  Ornament(card, at::TopCentre(112, 320, 16));
  bonus.todayLoginBonusImage = Medallion(card, "Today", at::TopCentre(148, 248, 248));
  BuildSparkleBurst(bonus.todayLoginBonusImage->Owner());
  // The picture reaches down to 148 + 248 = 396, so the tag at 376 overlaps its lower edge by 20.
  // The tag ends at 420, just above the text at 428.
  Tag(card, "TodayTag", kToday, at::TopCentre(376, 288, 44));
  bonus.loginBonusNumText =
      Label(card, "TodayCount", "", at::TopRight(32, 296, 168, 72), kHeading.Sized(48).In(kBlossom));
  bonus.loginBonusText = Label(card, "TodayText", "", at::Top(428, 88, 48), kBody.Centred());
}

void AddComingDays(Object& card, LoginBonusManager& bonus) {
  Object& row = Row(card, "ComingDays", at::Bottom(kMargin, 208, kMargin), 8);
  // The slots ask for a width of 0 and get theirs from the row, which shares its length among
  // them.
  row.Get<RowLayout>()->shareLength = true;
  for (const Caption& day : kComingDays) {
    // The children are counted before the new slot joins them, so the names run from "Day1" to
    // "Day4".
    Object& slot = Shape(row, "Day" + std::to_string(row.ChildCount() + 1), at::Size(0, 208), kPetal).Owner();
    Label(slot, "When", day, at::Top(8, 36, 4), kStrong.Sized(22).Centred());
    // Both lists grow together, so one index means the same slot in each: index 0 is tomorrow,
    // index 3 is in four days.
    bonus.sinceTomorrowLoginBonusImage.emplace_back(Medallion(slot, "Item", at::TopCentre(48, 104, 104)));
    bonus.sinceTomorrowLoginBonusNumText.emplace_back(Label(slot, "Count", "", at::Bottom(8, 44), kStrong.Centred()));
  }
}

void AddAdvertPanel(Object& screen, LoginBonusManager& bonus) {
  Object& panel = Card(screen, "Watch", kExtraPlace);
  Label(panel, "Offer", kOffer, at::Top(12, 80, kMargin), kBody.Centred());
  // The button and the "received" label lie on the same spot, so showing both would print one over
  // the other.
  const Placement place = at::BottomCentre(24, 400, kTouch);
  bonus.getMore = PrimaryButton(panel, "GetMore", kGetMore, LoginBonusManager::ShowAds, place, {.icon = "play_circle"});
  bonus.extraTaken = Label(panel, "Taken", kTaken, place, kStrong.In(kLeaf).Centred()).Owner();
  bonus.watchPOPObj = panel;
}

void AddRewardPanel(Object& screen, LoginBonusManager& bonus) {
  Object& panel = Card(screen, "Reward", kExtraPlace);
  // Hidden from the start, since it covers exactly the place of the advert panel.
  panel.SetActive(false);
  bonus.rewardItemImage = Medallion(panel, "Item", at::MiddleLeft(24, 160, 160));
  BuildSparkleBurst(bonus.rewardItemImage->Owner());
  Tag(panel, "Tag", kExtra, at::TopLeft(208, 32, 176, 40), kLeaf);
  bonus.rewardNumText = Label(panel, "Count", "", at::TopLeft(404, 20, 200, 60), kHeading.Sized(40).In(kBlossom));
  // The left inset of 208 clears the picture, which ends at 24 + 160 = 184, and lines the text up
  // with the tag above it.
  bonus.rewardText = Label(panel, "Text", "", at::Fill(208, 84, 24, kGap), kBody);
  bonus.watchedPOPObj = panel;
}

}  // namespace

void BuildLoginBonus(Object& screen) {
  auto& bonus = screen.Add<LoginBonusManager>();
  Backdrop(screen, "backdrop/house");
  Object& card = Card(screen, "Calendar", at::Top(88, 768, kMargin));
  Border(card, kGold.WithAlpha(0.55f), 10, 12, 1.5f);
  AddToday(card, bonus);
  AddComingDays(card, bonus);
  AddAdvertPanel(screen, bonus);
  AddRewardPanel(screen, bonus);
  SecondaryButton(screen, "Close", caption::close, go::Back(screen), at::TopCentre(1120, 400, kTouch),
                  {.sound = Sound::kCancel});
}

}  // namespace orchard
