/*
 * Builds a pop-up of stars, a message and two buttons, one of which leads to the store. A
 * component on the pop-up's root carries the store action, and a hook on closing sets when the
 * player may be asked again.
 */
#include "common/openers/review_prompt.h"

#include "common/look/pop_ups.h"
#include "core/counters.h"
#include "core/links.h"
#include "core/system_text_manager.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kReviewTitle{"ご感想をお寄せください", "Share your thoughts", "Teile deine Meinung",
                               "Donnez votre avis"};
constexpr Caption kReview{"レビューする", "Review", "Bewerten", "Noter"};
constexpr Caption kNotNow{"あとで", "Not now", "Später", "Plus tard"};
constexpr int kStars = 5;

class ReView : public Component {
 public:
  void ReView_Android() {
    QARVMainSystem::ReviewStoreOpen();
    Destroy(Owner());
  }
  static void Close() { QARVMainSystem::UpdateReviewRecoveryTime(QARVMainSystem::kDaysBetweenReviews, true); }
};

}  // namespace

Object& OpenReviewPrompt() {
  const BuildScope building;
  const auto popUp = PassingPopUp("Review", kReviewTitle, {640, 540});
  auto& review = popUp.root.Add<ReView>();
  OnClosing(popUp, ReView::Close);
  Object& stars = Row(popUp, "Stars", at::Top(28, 72), 8);
  // The stars are plain icons without an action, so no rating is taken here.
  for (int i = 0; i < kStars; ++i) Icon(stars, "Star", "star", at::Size(72, 72), kGold);
  Label(popUp, "Message", TextOf(Etc().reviewDisplay), at::Fill(40, 112, 40, 8), kBody.Centred());
  SecondaryButton(popUp.footer, "NotNow", kNotNow, Closing(popUp), kButtonSize, {.sound = Sound::kNone});
  // The component lies on the same pop-up as the button, so the captured reference lasts as long
  // as the button does.
  PrimaryButton(popUp.footer, "Store", kReview, [&review] { review.ReView_Android(); });
  return popUp.root;
}

}  // namespace orchard
