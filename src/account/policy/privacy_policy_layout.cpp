/*
 * Lays out the policy letter and the two buttons that lead on from it. PrivacyPolicy receives the
 * scene switcher and both buttons, and decides at its start which button is seen.
 */
#include "account/policy/privacy_policy_layout.h"

#include "account/policy/privacy_policy.h"
#include "core/system_text_manager.h"
#include "ui/kit/letter_card.h"

namespace orchard {
namespace {

constexpr Caption kAgree{"同意してはじめる", "Agree and begin", "Zustimmen und beginnen", "Accepter et commencer"};

}  // namespace

void BuildPrivacyPolicy(Object& screen) {
  auto& policy = screen.Add<PrivacyPolicy>();
  policy.changeSceneAsync = SwitcherOf(screen);
  kit::Backdrop(screen, "backdrop/house");

  Object& letter = kit::LetterCard(screen, "Letter", at::Fill(kit::kMargin, 120, kit::kMargin, 176));
  kit::Seal(letter, "lock", at::TopCentre(-48, 96, 96));
  kit::Label(letter, "Title", TitleOf(SystemTextManager::systemTextJson.help.privacyPolicy), at::Top(60, 64, 40),
             kit::kTitle);
  kit::Ornament(letter, at::TopCentre(132, 240, 16));
  Text& text = kit::ScrollText(letter, "Policy", "", at::Fill(16, 160, 16, 24), kit::kBody.Sized(24));
  // The text is created empty and handed to SystemTextManager as its target.
  text.Owner().Add<SystemTextManager>().targetText = text;

  // Both buttons can share one place and one caption because PrivacyPolicy shows just one of them
  // at a time.
  constexpr Placement kPlace = at::BottomCentre(40, 520, 104);
  policy.goTopButton = kit::PrimaryButton(screen, "GoTop", kAgree, go::To(screen, "Top"), kPlace).Owner();
  policy.goPrologueButton =
      kit::PrimaryButton(screen, "GoPrologue", kAgree, [&policy] { policy.Prologue(); }, kPlace).Owner();
}

}  // namespace orchard
