/*
 * Builds a pop-up that states how many points were gained and shows the total before and after.
 * The numbers come from one of two places: the shared affection counters after a story choice, or
 * the server's last refill answer for that kind. The amounts are optional, so the pop-up also
 * opens when no answer is there.
 */
#include "economy/refill/gain_pop_up.h"

#include "common/look/item_art.h"
#include "common/look/pop_ups.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "economy/refill/points.h"
#include "engine/base/strings.h"
#include "ui/kit/captions.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kAffectionUp{"好感度アップ", "Closer to his heart", "Seinem Herzen näher", "Plus près de son cœur"};
constexpr Caption kTrustUp{"信頼度アップ", "His trust grows", "Sein Vertrauen wächst", "Sa confiance grandit"};

// With 12 before and 15 now, the gain is 3 and the total 15.
Gain ChoiceGain() {
  return {QARVMainSystem::nowAffection - QARVMainSystem::beforeAffection, QARVMainSystem::nowAffection};
}

// The type is checked first; `kind` matters for the message only after a refill.
const SystemLanguage& Message(GainKind kind, GainType type) {
  if (type == GainType::ChoiceIncreased) return Etc().yourChoiceIncreased;
  return IsAffection(kind) ? Etc().theAffectionIncreased : Etc().theMissonPointIncreased;
}

}  // namespace

Object& OpenGainPopUp(GainKind kind, GainType type) {
  const BuildScope building;
  const Gain gain = type == GainType::ChoiceIncreased ? ChoiceGain() : LastRefill(kind);
  const Emblem& emblem = IsAffection(kind) ? kAffection : kTrust;
  const auto popUp = PassingPopUp("Gain", IsAffection(kind) ? kAffectionUp : kTrustUp, {600, 660});
  EmblemMedallion(popUp, emblem, at::TopCentre(16, 128, 128));
  Label(popUp, "Message", ReplaceFirst(TextOf(Message(kind, type)), "[num]", NumberText(gain.added)),
        at::Top(156, 104, 40), kBody.Centred());
  const BeforeAndAfter change = ChangePlate(popUp, emblem, at::Top(272, 104, 40));
  // The answer carries no earlier total, so it is worked out: 120 now with 20 added gives 100
  // before. Without both numbers the field is left as ChangePlate made it.
  if (gain.now && gain.added) change.before.text = NumberText(*gain.now - *gain.added);
  change.after.text = NumberText(gain.now);
  PrimaryButton(popUp.footer, "OK", caption::ok, Closing(popUp), kButtonSize, {.sound = Sound::kNone});
  // ReplenishManager waits on a handle to this object and finishes its refill once the object is
  // gone.
  return popUp.root;
}

}  // namespace orchard
