/*
 * Tests the panel that turns gems into story tickets, stamina, story points or mission points, and
 * the pop-up that shows the gain. A refill goes from a chosen amount, for most kinds through a
 * question, to a keyed request whose answer updates gauge, points and gems. Many tests lose or
 * spoil that answer after the server has charged the gems. The refill is then kept on the device,
 * and the next tap must send it again under the same key, so that a purchase is paid for once.
 */
#include "economy/refill/refill.h"

#include "core/kept_acts.h"
#include "core/preference_keys.h"
#include "core/settings.h"
#include "economy/economy_test.h"
#include "economy/refill/gain_pop_up.h"
#include "engine/storage/folders.h"
#include "engine/toolkit/drop_down.h"
#include "support/gateway.h"
#include "support/small_disk.h"

namespace orchard {
namespace {

constexpr const char* kStory = "main_story_chara_1";
constexpr const char* kRoute = "event_lantern_ren";

class Refill : public EconomyTest {
 protected:
  // The wait gives the panel time to appear before its buttons are read or tapped.
  void Open(RefillType type, int limit = 0) {
    OpenRefill({.type = type, .limit = limit, .onRefilled = [this] { ++refills; }});
    game.Wait(15);
  }

  // Element 0 stands for the button that uses one gem, element 1 for two, and so on.
  std::vector<bool> QuickButtons(int count) const {
    std::vector<bool> enabled;
    for (int gems = 1; gems <= count; ++gems) enabled.push_back(Enabled("Refill/Use" + std::to_string(gems)));
    return enabled;
  }

  void Choose(int gems) {
    game.Tap("Refill/Amount");
    game.Tap("Option" + std::to_string(gems));
  }

  // Raised by the callback that Open passes, so panels reached through the game's own buttons do
  // not count here.
  int refills = 0;
};

TEST_F(Refill, TicketsAreOfferedAsFarAsGaugeAndGemsAllow) {
  Start(3);
  QARVMainSystem::StoryGaugeSet(1);
  game.Tap("Header/Shop");
  game.Tap("GemShop/RefillTickets");
  // The gauge holds 5 and stands at 1, so there is room for four tickets, but 3 gems pay for
  // three. Below, a gauge of 5 disables even the first button.
  EXPECT_THAT(QuickButtons(5), ElementsAre(true, true, true, false, false));
  game.TapTwice("Refill/Use2");
  game.Tap("Dialog/No");
  game.UntilGone("Dialog/No");
  EXPECT_THAT(server.RequestNames(), IsEmpty());

  game.Tap("Refill/Use2");
  game.TapTwice("Dialog/Yes");
  game.Until([] { return QARVMainSystem::storyGauge == 3; });
  // The request carries the gauge as it was before the refill, 1, next to the 2 gems used. The
  // game then shows 1 + 2 = 3.
  EXPECT_EQ(LastForm("user/storypoint/addStoryGauge"),
            (Fields{{"usePoint", "2"}, {"storyGauge", "1"}, {"lang", "en"}}));
  ExpectBalances(1, 0);
  EXPECT_FALSE(game.Sees("Refill/Panel"));

  QARVMainSystem::StoryGaugeSet(5);
  Open(RefillType::Normal);
  EXPECT_THAT(QuickButtons(1), ElementsAre(false));
}

TEST_F(Refill, TicketsBoughtOnAFullDiskAreKeptOrNeverCharged) {
  const SmallDisk disk(folders::Preferences());
  if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
  Start(3);
  // The disk is filled after Start and before the gauge changes, so it is the gauge's save that
  // fails first.
  disk.Fill();
  // The gauge is saved in the background: that save fails, and the player is told once, before the purchase.
  QARVMainSystem::StoryGaugeSet(1);
  EXPECT_THAT(game.DismissMessage(), HasSubstr("The device has no space left, so the game cannot save."));
  game.Tap("Header/Shop");
  game.Tap("GemShop/RefillTickets");
  game.Tap("Refill/Use2");
  game.TapTwice("Dialog/Yes");
  const std::string told = game.DismissMessage();
  EXPECT_THAT(told, HasSubstr("The device has no space left"));
  EXPECT_THAT(told, HasSubstr("Nothing was bought and no gems were spent."));
  EXPECT_EQ(Sent("user/storypoint/addStoryGauge"), 0);
  ExpectBalances(3, 0);

  disk.Free();
  // The panel stayed open after the refusal, so the same button works again as soon as there is
  // space.
  game.Tap("Refill/Use2");
  game.TapTwice("Dialog/Yes");
  game.Until([] { return QARVMainSystem::storyGauge == 3; });
  ExpectBalances(1, 0);
  prefs::Reload();  // as a restart reads them
  EXPECT_EQ(prefs::GetInt(keys::kStoryGauge), 3);
}

// The two numbers are the totals expected after spending 2 gems from 40 points each. Affection
// gains 10 per gem, 40 + 20 = 60, and mission points gain 100 per gem, 40 + 200 = 240; the kind
// not bought stays at 40.
struct Points {
  RefillType type;
  const char* story;
  int storyPoints;
  int missionPoints;
};

const char* EndpointOf(RefillType type) {
  switch (type) {
    case RefillType::Affection: return "user/storypoint/addStoryPoint";
    case RefillType::Mission: return "user/missionpoint/add";
    case RefillType::EventAffrction: return "event/storypoint/add";
    // Covers the event's mission points, the remaining kind in this suite. A further kind added to
    // the suite needs a case of its own, or it would be checked against this endpoint.
    default: return "event/missionpoint/add";
  }
}

class PointsRefill : public Refill, public testing::WithParamInterface<Points> {};

TEST_P(PointsRefill, BuysWhatThePanelPromised) {
  const Points& points = GetParam();
  Start(5, 0, [&](auto& player) {
    player.AdvanceTo("ren_1_2").AdvanceTo("lantern_ren_2").SetPoints(points.story, 40, 40);
    prefs::SetString(keys::kEventRouteId, kRoute);
  });
  // The comparison needs a std::string, since two char pointers would compare addresses. The
  // event's kinds are opened from the event screen.
  if (points.story == std::string(kRoute)) Visit("Event");
  Open(points.type, 1000);
  EXPECT_FALSE(Enabled("Refill/OK"));
  Choose(2);
  // Both totals start from 40 and only one grows, so the larger is the one the panel must show.
  const std::string promised = std::to_string(std::max(points.storyPoints, points.missionPoints));
  EXPECT_EQ(game.TextOf("Refill/Before"), "40");
  EXPECT_EQ(game.TextOf("Refill/After"), promised);

  // The first answer is lost on its way, and the repeat that follows the dialog must not spend the gems again.
  server.Inject(EndpointOf(points.type), Fault::DropAfter());
  game.Tap("Refill/OK");
  game.Tap("Dialog/Yes");
  game.UntilText(TextOf(Etc().networkConnectionIsRequiredForGameProgress));
  game.Tap("Dialog/OK");
  game.UntilVisible("Gain/OK");
  EXPECT_EQ(server.Requests(EndpointOf(points.type)).size(), 2);
  EXPECT_EQ(game.TextOf("Gain/Before"), "40");
  EXPECT_EQ(game.TextOf("Gain/After"), promised);
  // The opener is told only after the gain has been acknowledged, not when the answer arrives.
  EXPECT_EQ(refills, 0);
  game.Tap("Gain/OK");
  game.UntilGone("Refill/Panel");
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(account->ProgressIn(points.story).storyPoints, points.storyPoints);
  EXPECT_EQ(account->ProgressIn(points.story).missionPoints, points.missionPoints);
  ExpectBalances(3, 0);
}

INSTANTIATE_TEST_SUITE_P(EachKind, PointsRefill,
                         testing::Values(Points{RefillType::Affection, kStory, 60, 40},
                                         Points{RefillType::Mission, kStory, 40, 240},
                                         Points{RefillType::EventAffrction, kRoute, 60, 40},
                                         Points{RefillType::EventMission, kRoute, 40, 240}),
                         [](const auto& kind) { return "Kind" + std::to_string(kind.index); });

TEST_F(Refill, AffectionButtonsStopNearTheLimitAndAChoiceBeyondTheGemsIsDropped) {
  Start(4, 0, [](auto& player) { player.AdvanceTo("ren_1_2").SetPoints(kStory, 20, 0); });
  Open(RefillType::Affection, 25);
  // Four gems would pay for three, so it is the limit of 25 that disables the third button. The
  // drop-down still allows 3, and the choice survives closing the panel.
  EXPECT_THAT(QuickButtons(3), ElementsAre(true, true, false));
  Choose(3);
  game.Tap("Refill/Close");
  Open(RefillType::Affection, 25);
  EXPECT_EQ(game.Find("Refill/Amount").Get<DropDown>()->Chosen(), "3");

  game.Tap("Refill/OK");
  game.Tap("Dialog/Yes");
  game.Tap("Gain/OK");
  Open(RefillType::Affection, 100);
  // Of 4 gems 3 are spent, so the remembered choice of 3 no longer fits the single gem left. It
  // falls back to no choice, which keeps OK disabled.
  EXPECT_THAT(game.Find("Refill/Amount").Get<DropDown>()->options, ElementsAre("Select", "1"));
  EXPECT_FALSE(Enabled("Refill/OK"));
}

TEST_F(Refill, StaminaIsSentAtOnceAndAFailureLeavesThePanelOpen) {
  Start(7);
  game.Tap("Footer/MiniGame");
  QARVMainSystem::MiniGameGaugeSet(0);
  game.Tap("Page/Quiz");
  EXPECT_EQ(game.TextOf("Refill/Explanation"), "Your gems: 7 → 6");
  server.Inject("user/stamina/add", Fault::Answer(500));
  game.Tap("Refill/OK");
  // Declining the retry must leave both the gauge and the panel as they were, so the player can
  // tap OK again.
  game.Tap("Dialog/No");
  game.UntilGone("Dialog/No");
  EXPECT_EQ(QARVMainSystem::miniGameGauge, 0);

  // Stamina asks no question first, so a double tap lands on OK itself; the balance of 6 shows
  // that one gem was taken for it.
  game.TapTwice("Refill/OK");
  EXPECT_EQ(QARVMainSystem::miniGameGauge, 5);
  EXPECT_FALSE(game.Sees("Refill/Panel"));
  ExpectBalances(6, 0);
}

TEST_F(Refill, ReEntryCountsOnlyWhenAgreedTo) {
  Start(1);
  Open(RefillType::Event);
  EXPECT_EQ(game.TextOf("Refill/OK/Label"), "Join");
  game.Tap("Refill/Cancel");
  EXPECT_EQ(refills, 0);
  Open(RefillType::Event);
  game.Tap("Refill/OK");
  EXPECT_EQ(refills, 1);
  // The panel itself sends nothing for a re-entry; agreeing only calls the opener back.
  EXPECT_THAT(server.RequestNames(), IsEmpty());
}

// The server charges the gem, and a gateway before it answers the game with a page of its own, or the server's own
// answer arrives garbled.
struct Spoiled {
  const char* endpoint;
  int status;     // of the gateway's page; 0 for the server's answer cut in half
  bool tryAgain;  // the player's answer to the question that a page under an error status brings
  Gateway::Page page = Gateway::Page::kHtml;
};

// Meets the refill with what the case spoils, and gives the player's answer to what the game then says.
void Spoil(const Spoiled& spoiled, Gateway& gateway, server::LocalServer& server, Driver& game,
           std::function<void()> buy) {
  // A garbled answer comes from the server itself, so the gateway has no part in it. In the other
  // cases the gateway replaces one answer after the server has processed the request.
  if (spoiled.status == 0) {
    server.Inject(spoiled.endpoint, server::Fault::Garble());
  } else {
    gateway.SpoilWithPage(spoiled.endpoint, spoiled.status, 1, spoiled.page);
  }
  buy();
  // A page under status 200 and a garbled answer look like an answer that cannot be read, so the
  // game only reports a failure. An error status brings the question whether to reconnect, and
  // "Yes" sends the request again at once.
  if (spoiled.status == 200 || spoiled.status == 0) {
    EXPECT_THAT(game.DismissMessage(), HasSubstr("That did not work just now."));
  } else {
    game.UntilText(TextOf(Etc().couldNotConnectToTheNetworkDoYouWantToReconnect));
    game.Tap(spoiled.tryAgain ? "Dialog/Yes" : "Dialog/No");
  }
  game.Settle();
}

class RefillBehindAGateway : public Refill, public testing::WithParamInterface<Spoiled> {
 protected:
  // The gateway member is already built when this body runs. The address has to be in place before
  // the test calls Start, so that the game talks to the server through it.
  RefillBehindAGateway() { settings.apiURL = gateway.BaseUrl(); }

  bool IsStamina() const { return GetParam().endpoint == std::string("user/stamina/add"); }

  // Sets the gauge low each time, which makes room for a refill and lets the same test buy twice.
  void OpenPanel() {
    if (IsStamina()) {
      game.Tap("Footer/MiniGame");
      QARVMainSystem::MiniGameGaugeSet(0);
      game.Tap("Page/Quiz");
    } else {
      QARVMainSystem::StoryGaugeSet(1);
      game.Tap("Header/Shop");
      game.Tap("GemShop/RefillTickets");
    }
  }

  // A refill that is sent again asks nothing.
  void Buy(bool asks = true) {
    game.Tap(IsStamina() ? "Refill/OK" : "Refill/Use1");
    if (asks && !IsStamina()) game.Tap("Dialog/Yes");
  }

  // Stamina is filled up to 5 by one gem, whereas a ticket adds one to the gauge of 1 set by
  // OpenPanel.
  bool Refilled() const { return IsStamina() ? QARVMainSystem::miniGameGauge == 5 : QARVMainSystem::storyGauge == 2; }

  Gateway gateway{server.Origin()};
};

// Whatever the player answers, the next tap sends the same refill again, and one gem buys one refill.
TEST_P(RefillBehindAGateway, OneGemBuysOneRefillWhateverThePlayerAnswers) {
  const Spoiled& spoiled = GetParam();
  Start(20);
  OpenPanel();
  Spoil(spoiled, gateway, server, game, [this] { Buy(); });
  // The server has charged the gem although the game has not seen a usable answer.
  EXPECT_EQ(account->State().gems, 19);
  // With tryAgain the question's "Yes" has already sent the second request, so only the other
  // cases need another tap.
  if (!spoiled.tryAgain) {
    ASSERT_TRUE(game.Sees("Refill/Panel"));
    EXPECT_FALSE(Refilled());
    // The panel shows the gems as the server has them now.
    EXPECT_THAT(game.TextOf("Refill/Explanation"), HasSubstr("Your gems: 19"));
    Buy(false);
    EXPECT_THAT(game.DismissMessage(), HasSubstr("Your last refill has not been confirmed by the server yet."));
  }
  game.Until([&] { return Refilled(); }, "the refill");
  game.UntilGone("Refill/Panel");
  ExpectBalances(19, 0);
  const std::vector<server::Request> sent = server.Requests(spoiled.endpoint);
  ASSERT_EQ(sent.size(), 2);
  // Equal keys are what lets the server recognise the repeat and charge nothing for it.
  EXPECT_EQ(sent[0].requestKey, sent[1].requestKey);
  EXPECT_EQ(gateway.Spoiled(spoiled.endpoint), spoiled.status == 0 ? 0 : 1);

  // The next refill is a purchase of its own again.
  OpenPanel();
  Buy();
  game.Until([&] { return Refilled(); }, "the next refill");
  EXPECT_EQ(account->State().gems, 18);
}

constexpr const char* kStamina = "user/stamina/add";
constexpr const char* kTickets = "user/storypoint/addStoryGauge";
using enum Gateway::Page;

std::string NameOf(const testing::TestParamInfo<Spoiled>& spoiled) {
  // Indexed by the page's enumerator, so the entries must keep the order of Gateway::Page. The
  // HTML page adds nothing to the name: Stamina502, but Stamina504MessageJson. The suffix for a
  // retry keeps the two 502 cases of a kind apart, as names must be unique.
  constexpr const char* kPages[] = {"", "EmptyJson", "MessageJson", "ErrorJson"};
  return std::string(spoiled.param.endpoint == std::string(kStamina) ? "Stamina" : "Tickets") +
         (spoiled.param.status == 0 ? "Garbled" : std::to_string(spoiled.param.status)) +
         kPages[static_cast<int>(spoiled.param.page)] + (spoiled.param.tryAgain ? "TriedAgain" : "");
}

INSTANTIATE_TEST_SUITE_P(
    EachRefill, RefillBehindAGateway,
    testing::Values(Spoiled{kStamina, 200, false}, Spoiled{kStamina, 502, false}, Spoiled{kStamina, 502, true},
                    Spoiled{kStamina, 0, false}, Spoiled{kStamina, 504, false, kMessageJson},
                    Spoiled{kStamina, 502, false, kEmptyJson}, Spoiled{kStamina, 503, false, kErrorJson},
                    Spoiled{kTickets, 200, false}, Spoiled{kTickets, 502, false}, Spoiled{kTickets, 502, true},
                    Spoiled{kTickets, 0, false}, Spoiled{kTickets, 504, false, kMessageJson},
                    Spoiled{kTickets, 502, false, kEmptyJson}, Spoiled{kTickets, 503, true, kErrorJson}),
    NameOf);

// A refill sent again is answered with what the server kept from its first processing, whose gems are of that moment;
// the gems spent since stay spent on the screen too.
TEST_F(Refill, ARefillSentAgainShowsTheGemsOfNowAndNotOfItsFirstAnswer) {
  Start(20);
  game.Tap("Footer/MiniGame");
  QARVMainSystem::MiniGameGaugeSet(0);
  game.Tap("Page/Quiz");
  server.Inject("user/stamina/add", Fault::Garble());
  game.Tap("Refill/OK");
  EXPECT_THAT(game.DismissMessage(), HasSubstr("That did not work just now."));
  // Set after the first request was processed, when the account stood at 19. The kept answer
  // therefore still speaks of 19, while the header has to show 12.
  account->SetGems(12);  // spent on another device meanwhile
  game.Tap("Refill/OK");
  EXPECT_THAT(game.DismissMessage(), HasSubstr("Your last refill has not been confirmed by the server yet."));
  game.Until([] { return QARVMainSystem::miniGameGauge == 5; }, "the refill");
  ExpectBalances(12, 0);
  EXPECT_EQ(Sent("user/stamina/add"), 2);
}

// While the question about a stamina refill met by a gateway's page waits, the game is paused and resumed, and the
// server refuses the time check in its own words. That refusal is the time check's: "No" keeps the refill, which the
// next tap sends again, charged once.
TEST_F(Refill, ARefusalOfAnotherCallWhileTheQuestionWaitsKeepsTheRefill) {
  Gateway gateway(server.Origin());
  settings.apiURL = gateway.BaseUrl();
  Start(20);
  game.Tap("Footer/MiniGame");
  QARVMainSystem::MiniGameGaugeSet(0);
  game.Tap("Page/Quiz");
  gateway.SpoilWithPage("user/stamina/add", 504, 1, Gateway::Page::kMessageJson);
  game.Tap("Refill/OK");
  game.UntilText(TextOf(Etc().couldNotConnectToTheNetworkDoYouWantToReconnect));
  // Injected only now, so that it meets the time check caused by resuming and not an earlier one.
  server.Inject("time/get", Fault::Answer(500, R"({"errors":"busy"})"));
  game.Pause();
  game.Resume();
  game.Until([&] { return Sent("time/get") > 0; }, "the time check");
  // The refusal must have been handled before "No" is tapped, or the test would not cover the two
  // meeting.
  game.Settle();
  game.Tap("Dialog/No");
  game.UntilGone("Dialog/No");
  EXPECT_EQ(account->State().gems, 19);
  game.Tap("Refill/OK");
  EXPECT_THAT(game.DismissMessage(), HasSubstr("Your last refill has not been confirmed by the server yet."));
  game.Until([] { return QARVMainSystem::miniGameGauge == 5; }, "the refill");
  ExpectBalances(19, 0);
}

// Points live on the server, and a points refill whose answer went astray is what the next tap sends again too.
TEST_F(Refill, PointsWhoseAnswerWentAstrayAreBoughtOnce) {
  Gateway gateway(server.Origin());
  settings.apiURL = gateway.BaseUrl();
  Start(5, 0, [](auto& player) {
    player.AdvanceTo("ren_1_2").AdvanceTo("lantern_ren_2").SetPoints(kStory, 40, 40).SetPoints(kRoute, 40, 40);
    prefs::SetString(keys::kEventRouteId, kRoute);
  });
  Visit("Event");
  // The last two numbers are the totals after one gem from 40 points: 40 + 10 = 50 for affection,
  // 40 + 100 = 140 for mission points.
  const std::tuple<RefillType, Spoiled, const char*, int, int> kCases[] = {
      {RefillType::Affection, {"user/storypoint/addStoryPoint", 200, false}, kStory, 50, 40},
      {RefillType::EventMission, {"event/missionpoint/add", 502, false}, kRoute, 40, 140},
  };
  int gems = 5;
  for (const auto& [type, spoiled, story, storyPoints, missionPoints] : kCases) {
    SCOPED_TRACE(spoiled.endpoint);
    Open(type, 1000);
    Choose(1);
    Spoil(spoiled, gateway, server, game, [this] {
      game.Tap("Refill/OK");
      game.Tap("Dialog/Yes");
    });
    --gems;
    ASSERT_TRUE(game.Sees("Refill/Panel"));
    EXPECT_EQ(account->State().gems, gems);
    game.Tap("Refill/OK");
    EXPECT_THAT(game.DismissMessage(), HasSubstr("Your last refill has not been confirmed by the server yet."));
    game.UntilVisible("Gain/OK");
    // The server already added the points at the first request, yet the pop-up must show the
    // number from before the refill.
    EXPECT_EQ(game.TextOf("Gain/Before"), "40");
    game.Tap("Gain/OK");
    game.UntilGone("Refill/Panel");
    EXPECT_EQ(account->ProgressIn(story).storyPoints, storyPoints);
    EXPECT_EQ(account->ProgressIn(story).missionPoints, missionPoints);
    ExpectBalances(gems, 0);
    const std::vector<server::Request> sent = server.Requests(spoiled.endpoint);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].requestKey, sent[1].requestKey);
  }
  // A confirmed refill is no longer kept; a leftover would be sent in place of the next purchase.
  EXPECT_EQ(KeptActs::Count(), 0);

  // A refill kept for another story does not stand in for one of this story, which is a purchase of its own.
  const KeptActs::Act other =
      KeptActs::New("user/storypoint/addStoryPoint", Form{{"usePoint", "1"}, {"storyID", "main_story_chara_2"}});
  ASSERT_TRUE(KeptActs::Keep(other));
  Open(RefillType::Affection, 1000);
  Choose(1);
  game.Tap("Refill/OK");
  game.Tap("Dialog/Yes");
  game.Tap("Gain/OK");
  game.UntilGone("Refill/Panel");
  // The earlier case left 50, and this purchase adds 10. It is the third request to the endpoint
  // after the two of that case, and the other story's refill is still waiting under its own key.
  EXPECT_EQ(account->ProgressIn(kStory).storyPoints, 60);
  EXPECT_EQ(KeptActs::Waiting("user/storypoint/addStoryPoint"), other.key);
  EXPECT_EQ(server.Requests("user/storypoint/addStoryPoint").size(), 3);
}

using GainPopUp = SceneTest;

TEST_F(GainPopUp, ShowsAChoicesGainAndLeavesAbsentNumbersEmpty) {
  QARVMainSystem::beforeAffection = 5;
  QARVMainSystem::nowAffection = 15;
  const Handle<Object> popUp = OpenGainPopUp();
  // The gain is the difference of the two values set above, 15 - 5 = 10.
  EXPECT_EQ(game.TextOf("Gain/Message"), TextOf(Etc().yourChoiceIncreased, 10));
  EXPECT_EQ(game.TextOf("Gain/Before"), "5");
  game.Tap("Gain/OK");
  EXPECT_FALSE(popUp);

  // Only the current points are filled in, so the earlier number is absent and its field stays
  // empty instead of showing 0.
  QARVMainSystem::missionPointAdd.emplace().currentMissionPoint = 300;
  OpenGainPopUp(GainKind::Mission, GainType::ReplenishIncreased);
  EXPECT_EQ(game.TextOf("Gain/Before"), "");
  EXPECT_EQ(game.TextOf("Gain/After"), "300");
}

}  // namespace
}  // namespace orchard
