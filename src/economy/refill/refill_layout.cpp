// The refill panels. A screen gets each one when it first asks for it, and keeps it.
#include "common/look/item_art.h"
#include "common/look/pop_ups.h"
#include "core/counters.h"
#include "economy/refill/replenish_manager.h"
#include "engine/scene/screens.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kTicketTitle{"チケット回復", "Story tickets", "Story-Tickets", "Tickets"};
constexpr Caption kAffectionTitle{"好感度を上げる", "Raise affection", "Zuneigung steigern", "Gagner de l’affection"};
constexpr Caption kTrustTitle{"信頼度を上げる", "Raise trust", "Vertrauen steigern", "Gagner sa confiance"};
constexpr Caption kStaminaTitle{"スタミナ回復", "Refill stamina", "Ausdauer auffüllen", "Recharger l’énergie"};
constexpr Caption kEventTitle{"もう一度参加する", "Join again", "Erneut teilnehmen", "Participer à nouveau"};
constexpr Caption kOtherAmount{"使うダイヤの数", "Gems to use", "Diamanten einsetzen", "Diamants à utiliser"};
constexpr Caption kStaminaOffer{"ダイヤ1個でスタミナが全回復します。", "One gem restores all your stamina.",
                                "Ein Diamant füllt deine Ausdauer ganz auf.",
                                "Un diamant vous rend toute votre énergie."};
constexpr Caption kRefill{"回復する", "Refill", "Auffüllen", "Recharger"};
constexpr Caption kJoin{"参加する", "Join", "Teilnehmen", "Participer"};

constexpr int kQuickPointButtons = 3;

// Lights as many of its object's icons as a gauge holds.
class GaugeIcons : public Component {
 public:
  // Keeps a reference and not a copy, so `gauge` must outlive the component. The builders pass the
  // shared counters; a temporary would dangle.
  GaugeIcons(const int& gauge, Color color) : gauge_(gauge), color_(color) {}

 private:
  // Reads the gauge again in every frame, so a refill shows without a call. Indices count from 0:
  // a gauge of 2 lights icons 0 and 1 and leaves the third pale.
  void OnLateUpdate() override {
    for (Object* icon : Owner().Children()) icon->Get<Text>()->color = icon->SiblingIndex() < gauge_ ? color_ : kMist;
  }

  const int& gauge_;
  Color color_;
};

void AddGaugeIcons(Object& body, const Emblem& emblem, const int& gauge, int most) {
  Object& plate = Shape(body, "Gauge", at::Top(24, 120, 40), kWhite).Owner();
  Border(plate, emblem.color.WithAlpha(0.3f));
  Object& row = Row(plate, "Icons", at::Fill());
  // The number of icons is fixed when the panel is built; only their colours change later.
  for (int i = 0; i < most; ++i) Icon(row, "Icon", emblem.icon, at::Size(72, 72));
  row.Add<GaugeIcons>(gauge, emblem.color);
}

// Each shows what it buys above its price.
void AddQuickButtons(ReplenishManager& panel, Object& body, float top, int count, int gainPerGem, const Emblem& emblem,
                     void (ReplenishManager::*spend)(int)) {
  Object& row = Row(body, "Offers", at::Top(top, 136, 40), 12);
  row.Get<RowLayout>()->shareLength = true;
  // Counts from 1 because `gems` is both the price and the argument of `spend`. At 5 points a gem,
  // three offers would read +5, +10 and +15.
  for (int gems = 1; gems <= count; ++gems) {
    const std::string number = std::to_string(gems);
    Object& offer = row.AddChild("Offer", at::Size(0, 136));
    Label(offer, "Gain", "+" + std::to_string(gems * gainPerGem), at::Top(0, 44), kHeading.Centred().In(emblem.color));
    // `gems` is captured by value, since the loop variable is gone when the button is tapped.
    Button& button = SecondaryButton(
        offer, "Use" + number, number, [&panel, spend, gems] { (panel.*spend)(gems); }, at::Bottom(0, kTouch));
    // Number and gem are each 32 wide, with centres at 18 and -14, so they meet at 2 and the pair
    // spans -30 to 34, close to the button's middle.
    LabelOf(button).Owner().Place(at::Centre(18, 0, 32, 48));
    Icon(button.Owner(), "Gem", kGems.icon, at::Centre(-14, 0, 32, 32), kGems.color);
    // The order matters: InitReplenishButton takes the button at index i to cost i + 1 gems when
    // it decides which ones can be tapped.
    panel.replenishButtons.emplace_back(button);
  }
}

// Sets up what the panels have in common; the builders then add the handles that their type needs.
ReplenishManager& Manage(const PopUpParts& popUp, RefillType type, float textTop) {
  auto& panel = popUp.root.Add<ReplenishManager>();
  // Set before anything else reads it: PointsPerGem depends on the type, and PanelOf later finds
  // the panel by it.
  panel.request.type = type;
  // Sits on the panel's parent, so that setting its alpha to 0 hides the whole panel while a
  // dialog or a request is in front.
  panel.replenishCanvasGroup = popUp.panel.Parent()->Add<GroupAlpha>();
  panel.replenishText = Label(popUp, "Explanation", "", at::Top(textTop, 112, 40), kBody.Centred());
  return panel;
}

ReplenishManager& BuildTickets(Object& screen) {
  const auto popUp = KeptPopUp(screen, "Refill", kTicketTitle, {656, 600}, false);
  ReplenishManager& panel = Manage(popUp, RefillType::Normal, 324);
  // The same maximum sets the number of icons and of offers. Offers that would overfill are
  // disabled each time the panel opens: with 3 of 5 tickets, two gems still fit and three do not.
  AddGaugeIcons(popUp, kTickets, QARVMainSystem::storyGauge, QARVMainSystem::storyGaugeMax);
  // Above where the confirmation's buttons will appear, so that a double tap cannot answer it.
  AddQuickButtons(panel, popUp, 164, QARVMainSystem::storyGaugeMax, 1, kTickets,
                  &ReplenishManager::ReplenishStoryGauge);
  return panel;
}

// `type` decides which points are bought, and `affection` only the look, so the trust and mission
// kinds share one title and emblem. The type must be one that Points() maps to a kind, because
// PointsPerGem dereferences that result.
ReplenishManager& BuildPoints(Object& screen, RefillType type, bool affection) {
  const Emblem& emblem = affection ? kAffection : kTrust;
  const auto popUp = KeptPopUp(screen, "Refill", affection ? kAffectionTitle : kTrustTitle, {656, 832});
  ReplenishManager& panel = Manage(popUp, type, 8);
  AddQuickButtons(panel, popUp, 124, kQuickPointButtons, panel.PointsPerGem(), emblem,
                  &ReplenishManager::ReplenishPoints);
  Ornament(popUp, at::Top(288, 16, 40));
  Label(popUp, "AmountCaption", kOtherAmount, at::TopLeft(48, 328, 280, kTouch), kStrong);
  // Starts without options; RebuildDropDown fills it when the panel is enabled. "Select" takes
  // index 0, so an option's index equals its number of gems. A points panel cannot do without this
  // handle, since TextUpdate reads the index to work out the total after the refill.
  panel.dropdown = Choice(popUp, "Amount", {}, at::TopRight(40, 328, 264, kTouch));
  const BeforeAndAfter change = ChangePlate(popUp, emblem, at::Top(440, 104, 40));
  panel.text_Before = change.before;
  panel.text_After = change.after;
  // Must be set wherever a dropdown is, because OKButtonUpdate then uses it without a check. It
  // stays disabled while "Select" is chosen.
  panel.button_OK =
      PrimaryButton(popUp.footer, "OK", caption::ok, [&panel] { panel.ReplenishPoints(ReplenishManager::kChosen); });
  return panel;
}

// The price is fixed at one gem, so there are no offers and no dropdown, and OKButtonUpdate leaves
// the button alone.
ReplenishManager& BuildStamina(Object& screen) {
  const auto popUp = KeptPopUp(screen, "Refill", kStaminaTitle, {640, 600});
  ReplenishManager& panel = Manage(popUp, RefillType::MiniGame, 224);
  AddGaugeIcons(popUp, kStamina, QARVMainSystem::miniGameGauge, QARVMainSystem::miniGameGaugeMax);
  Label(popUp, "Offer", kStaminaOffer, at::Top(164, 80, 40), kStrong.Centred());
  PrimaryButton(popUp.footer, "OK", kRefill, [&panel] { panel.ReplenishMiniGameGauge(); }, kButtonSize,
                {.icon = kGems.icon});
  return panel;
}

ReplenishManager& BuildReEntry(Object& screen) {
  const auto popUp = KeptPopUp(screen, "Refill", kEventTitle, {640, 620});
  ReplenishManager& panel = Manage(popUp, RefillType::Event, 160);
  EmblemMedallion(popUp, kGems, at::TopCentre(16, 128, 128));
  // TextUpdate fills this from the request's `text2`. The ticket panel has no such label, and
  // Write skips the empty handle there.
  panel.replenishText2 = Label(popUp, "Held", "", at::Top(276, 56, 40), kStrong.Centred());
  SecondaryButton(popUp.footer, "Cancel", caption::cancel, Closing(popUp), kButtonSize, {.sound = Sound::kNone});
  // Kept so that a request can bring its own wording; an empty `decideText` leaves the label as it
  // stands.
  panel.decideButtonText = LabelOf(PrimaryButton(popUp.footer, "OK", kJoin, [&panel] { panel.ReplenishEvent(); }));
  return panel;
}

// Looks among the screen's direct children for a panel of the same type before building one, so
// each type is built once for a screen.
ReplenishManager& PanelOf(Object& screen, RefillType type) {
  for (const auto& child : screen.ChildList()) {
    if (auto* panel = child->Get<ReplenishManager>(); panel && panel->request.type == type) return *panel;
  }
  switch (type) {
    case RefillType::Normal: return BuildTickets(screen);
    case RefillType::MiniGame: return BuildStamina(screen);
    case RefillType::Event: return BuildReEntry(screen);
    // Takes the five kinds of points. A new RefillType that is not about points needs its own case
    // above, or PointsPerGem would dereference an empty value.
    default: return BuildPoints(screen, type, type == RefillType::Affection || type == RefillType::EventAffrction);
  }
}

}  // namespace

Object& OpenRefill(RefillRequest request) {
  ReplenishManager& panel = PanelOf(*screens::Active(), request.type);
  // Must come before SetActive, because OnEnable writes the texts and checks the offers from the
  // request. The type stays the same, so PanelOf finds this panel again.
  panel.request = std::move(request);
  panel.Owner().SetActive(true);
  return panel.Owner();
}

// Holds a handle and not a reference, because the panel may be destroyed with its screen during
// the wait.
Routine<bool> AskRefill(RefillRequest request) {
  const Handle<ReplenishManager> panel = OpenRefill(std::move(request)).Get<ReplenishManager>();
  // Ends when the panel was destroyed or has stopped running, whether by a refill or by the player
  // closing it.
  co_await Until([panel] { return !panel || !panel->IsRunning(); });
  // Finish sets `refilled` before it hides the panel, and OnEnable clears it at the next opening,
  // so the value belongs to this opening. A destroyed panel counts as no refill.
  co_return panel && panel->refilled;
}

}  // namespace orchard
