/*
 * Plays whole web requests against a test server that can be told to fail, and checks what the
 * player sees, what the server receives and how the call ends. A test queues faults for a path,
 * starts a call with an error type, lets the game run while dialogs are answered, then reads the
 * result beside the server's request list, the dialog texts and the log. Those records are shared
 * by all calls of a test, so a test that compares several calls clears them in between. Tests that
 * need real transfers or time limits step the game in real time instead.
 */
#include "app/options.h"
#include "core/answer_queries.h"
#include "core/config.h"
#include "core/road_test.h"
#include "core/settings.h"
#include "core/stored_account.h"
#include "engine/net/http.h"
#include "support/tls_front.h"

#include <chrono>
#include <thread>

namespace orchard {
namespace {

using namespace QARVMainSystem;
using MyWebRequest::Post;
using server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

using RequestRoad = RoadTest;

TEST_F(RequestRoad, SendsTheTokenWithTheLanguageAFormOrJson) {
  Config::languageType = Config::kJapanese;
  // The gems are set on the server's account, so reading 7 afterwards proves that the answer was
  // taken over into the game's own state.
  account.SetGems(7);
  EXPECT_TRUE(Finish(Post("user/status", OK)).answered);
  EXPECT_EQ(Gems(), 7);
  EXPECT_FALSE(InputGate::IsOpen());
  Finish(Post("user/status", OK, Form{{"b", "é"}, {"a", 1}}));
  // The optional arguments after the form and the flag are, in order, the caller's own error text,
  // a JSON body and a request key.
  Finish(Post("user/status", OK, std::nullopt, true, std::nullopt, "{}"));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3);
  EXPECT_EQ(requests[0].token, account.token);
  // The language goes in the body only when the call brings none of its own. A form keeps the
  // order of its fields, so "b" stays before "a", and é is sent as its UTF-8 bytes %C3%A9.
  EXPECT_EQ(requests[0].body, "lang=ja");
  EXPECT_EQ(requests[1].body, "b=%C3%A9&a=1");
  EXPECT_EQ(requests[2].contentType + requests[2].body, "application/json{}");
}

// Each failure strikes once, and the player says yes. A reaction lists the dialogs ("!" tells, "?" asks), then "+" for
// a second attempt, then how the call ends.
TEST_F(RequestRoad, EveryErrorTypeMeetsEveryKindOfFailure) {
  // The order matters: each reaction below belongs to the type at the same index.
  constexpr std::array kTypes{YESNO, OK, OK_RETRY, NOTIFY, NONE, NONE_RETRY};
  using Reactions = std::array<std::string, kTypes.size()>;
  // With YESNO, a 500 gives one question, a second request and an answer: "?+answered". OK tells
  // and gives up, NOTIFY tells nothing yet ends ok without an answer, and NONE_RETRY sends again
  // in silence.
  const Reactions error{"?+answered", "!failed", "!+answered", "ok", "failed", "+answered"};
  // A lost connection is sent again whatever the type; only NONE does so without a dialog.
  const Reactions lost{"!+answered", "!+answered", "!+answered", "!+answered", "+answered", "!+answered"};
  const Reactions unusable{"!failed", "!failed", "!failed", "failed", "failed", "failed"};
  // The words "auth error" end a call as ok but unanswered when they come with 401. With 429 the
  // same words are an ordinary error, as the second case shows.
  const Reactions moved{"!ok", "!ok", "!ok", "!ok", "!ok", "!ok"};
  const std::pair<Fault, Reactions> cases[] = {
      {Fault::Answer(500), error},           {Fault::Answer(429, R"({"errors":"auth error"})"), error},
      {Fault::Answer(502, "<html>"), error}, {Fault::DropAfter(), lost},
      {Fault::Garble(), unusable},           {Fault::Answer(401, R"({"errors":"auth error"})"), moved}};
  for (const auto& [fault, expected] : cases) {
    Reactions reactions;
    for (size_t i = 0; i < kTypes.size(); ++i) {
      server.ClearRequests();
      dialog.texts.clear();
      // Emptied before each call, so that a status found afterwards can only come from this call's
      // answer.
      userStatus.reset();
      server.Inject("user/status", fault);
      const Result result = Finish(Post("user/status", kTypes[i]));
      // The dialog count becomes that many marks, and each request after the first becomes a "+".
      // The subtraction is unsigned, so it relies on at least one request having reached the
      // server.
      reactions[i] = std::string(dialog.texts.size(), dialog.asksYesOrNo ? '?' : '!') +
                     std::string(server.Requests().size() - 1, '+') +
                     (result.answered ? "answered"
                      : result.ok     ? "ok"
                                      : "failed");
      EXPECT_EQ(userStatus.has_value(), result.answered);
    }
    EXPECT_EQ(reactions, expected) << fault.status << " " << fault.body;
  }
  EXPECT_FALSE(Logged(account.token));
}

// Only an error that carries the server's own words refuses a call; a gateway's page, in HTML or in JSON, may have
// followed an act, and a call that asks nothing tells it apart whoever else calls meanwhile.
TEST_F(RequestRoad, OnlyTheServersOwnWordsRefuseACall) {
  // The flag says whether the call counts as refused. The status alone does not settle it: 409
  // with words refuses, but 429 with words does not, nor does 400 when the words are empty.
  const std::pair<Fault, bool> cases[] = {
      {Fault::Answer(409, R"({"errors":"not enough gems"})"), true},
      {Fault::Answer(504, R"({"message": "Endpoint request timed out"})"), false},
      {Fault::Answer(502, "{}"), false},
      {Fault::Answer(503, R"({"error": "Service Unavailable"})"), false},
      {Fault::Answer(502, "<html>"), false},
      {Fault::Answer(429, R"({"errors":"slow down"})"), false},
      {Fault::Answer(400, R"({"errors":""})"), false},
  };
  for (const auto& [fault, refused] : cases) {
    server.Inject("user/status", fault);
    // NONE does not send again after a server error, so the result is that of the injected answer.
    const Result result = Finish(Post("user/status", NONE));
    EXPECT_EQ(result.Refused(), refused) << fault.body;
    EXPECT_FALSE(result.answered);
  }
  // Faults queue up and each attempt uses one, so the call meets the 409 first and the 502 next.
  // The refusal from the 409 must not outlive its own attempt.
  server.Inject("user/status", Fault::Answer(409, R"({"errors":"not enough gems"})"));
  server.Inject("user/status", Fault::Answer(502, "{}"));
  EXPECT_FALSE(Finish(Post("user/status", YESNO), true).Refused()) << "the last attempt decides";
}

TEST_F(RequestRoad, DecliningToRetryGivesUpWithInputOn) {
  server.Inject("user/status", Fault::Answer(500));
  // The second argument is the player's reply to the dialogs; with false the call ends at the
  // first question.
  EXPECT_FALSE(Finish(Post("user/status", YESNO), false).ok);
  EXPECT_THAT(dialog.texts, ElementsAre(TextOf(Etc().couldNotConnectToTheNetworkDoYouWantToReconnect)));
  EXPECT_TRUE(InputGate::IsOpen());
}

// The first text outlasts resends; the refusal that a result carries is that of its last attempt.
TEST_F(RequestRoad, TheFirstTextOutlastsResendsAndARefusalIsTheLastAttempts) {
  server.Inject("user/status", Fault::DropAfter());
  server.Inject("user/status", Fault::Answer(500, R"({"errors":"busy"})"));
  const Result answered = Finish(Post("user/status", YESNO));
  EXPECT_TRUE(answered.answered);
  EXPECT_FALSE(answered.Refused());
  const std::string first = TextOf(Etc().networkConnectionIsRequiredForGameProgress);
  // The second failure is a server error, which on its own would show the reconnect question. The
  // player reads the lost connection's text again because that came first.
  EXPECT_THAT(dialog.texts, ElementsAre(first, first));
  // Without a resend, the refusal is still there when the call ends.
  server.Inject("user/status", Fault::Answer(500, R"({"errors":"busy"})"));
  const Result refused = Finish(Post("user/status", NONE));
  ASSERT_TRUE(refused.Refused());
  EXPECT_EQ(refused.refusal->errors, "busy");
}

// A caller's own words (the take-over's wrong code or password) answer the server, never a connection that is lost.
TEST_F(RequestRoad, OwnWordsTellWhatTheServerSaysAndNotALostConnection) {
  server.Inject("user/status", Fault::DropAfter());
  server.Inject("user/status", Fault::Answer(500, R"({"errors":"refused"})"));
  EXPECT_FALSE(Finish(Post("user/status", OK, std::nullopt, true, "Own words")).ok);
  // The drop shows the standard text and is sent again; the server's refusal then shows the
  // caller's words and ends the call. Here the first text does not carry over to the second
  // dialog.
  EXPECT_THAT(dialog.texts, ElementsAre(TextOf(Etc().networkConnectionIsRequiredForGameProgress), "Own words"));
}

TEST_F(RequestRoad, GoesOnOnceTheServerIsBackAndRestoresAClosedGate) {
  // Lives until the end of the test, so the gate is already closed when the call starts and must
  // still be closed when it is done.
  const InputPause pause;
  server.Stop();
  // Started by hand because the server has to come back between the dialog and its answer. If the
  // dialog were answered first, the new attempt would find no server either.
  const Task call = caller.Start(Post("user/status", NONE_RETRY, std::nullopt, false));
  game.Until([&] { return dialog.GetShowDialog(); });
  server.Start();
  PlayUntil([&] { return call.Done(); });
  EXPECT_TRUE(userStatus);
  EXPECT_FALSE(InputGate::IsOpen());
}

// The log tells a request that never got out from one whose answer was lost after it had gone out whole.
TEST_F(RequestRoad, TheLogTellsALostAnswerFromAnUnreachedServer) {
  server.Inject("user/present/add", Fault::DropAfter());
  Finish(Post("user/present/add", OK_RETRY, Form{{"presentID", "event_gems"}}));
  EXPECT_TRUE(Logged("\"user/present/add\" was sent, and no answer came back")) << testing::PrintToString(logLines);
  EXPECT_FALSE(Logged("did not reach the server"));

  // Cleared so that the last check, which expects no line about a lost answer, does not find the
  // one logged by the first half.
  logLines.clear();
  server.Stop();
  const Task call = caller.Start(Post("user/status", OK_RETRY));
  game.Until([&] { return dialog.GetShowDialog(); });
  server.Start();
  PlayUntil([&] { return call.Done(); });
  EXPECT_TRUE(Logged("\"user/status\" did not reach the server")) << testing::PrintToString(logLines);
  EXPECT_FALSE(Logged("no answer came back"));
}

TEST_F(RequestRoad, SilentResendsDoNotFloodTheServer) {
  // This fault never runs out, so the call cannot finish and is left running while the game moves
  // on.
  server.Inject("time/get", Fault::Answer(500), server::kAlways);
  caller.Start(Post("time/get", NONE_RETRY));
  game.Wait(120);
  // Two requests at least prove that it does send again; five at most prove that it waits between
  // attempts instead of sending on every step.
  EXPECT_THAT(server.Requests().size(), testing::AllOf(testing::Ge(2), testing::Le(5)));
}

TEST_F(RequestRoad, SpecialErrorsNeedTheirCircumstances) {
  server.Inject("transfer/do", Fault::Answer(400, R"({"errors":"wait","hour":3})"));
  const Result tooSoon = Finish(Post("transfer/do", OK));
  // An ordinary error with OK shows a dialog and fails. Here the call ends ok, unanswered and
  // silent, and leaves the hours to wait in the refusal for the caller to tell.
  EXPECT_TRUE(tooSoon.ok && !tooSoon.answered && dialog.texts.empty());
  EXPECT_EQ(tooSoon.refusal->hour, 3);
}

// Sending again cannot give an account to a device that holds no token, so no type sends again, and the player hears
// of it once.
TEST_F(RequestRoad, ARefusalForWantOfATokenIsNeverSentAgain) {
  // The token is removed both from the stored preferences and from memory, so that the request
  // goes out without one.
  prefs::DeleteKey(keys::kUserToken);
  userToken.clear();
  // The refusal repeats without end, so a wrong resend would show as a "+" and could not be hidden
  // by a good second answer.
  server.Inject("user/status", Fault::Answer(401, R"({"errors":"unknown token"})"), server::kAlways);
  constexpr std::array kTypes{YESNO, OK, OK_RETRY, NOTIFY, NONE, NONE_RETRY};
  std::vector<std::string> reactions;
  for (const auto type : kTypes) {
    server.ClearRequests();
    dialog.texts.clear();
    // Reset for each type, because once it is set further calls fail without a dialog, as the end
    // of this test shows.
    StoredAccount::isUnknownToServer = false;
    const Result result = Finish(Post("user/status", type, std::nullopt, true, "Own words"));
    reactions.push_back(std::string(dialog.texts.size(), '!') + std::string(server.Requests().size() - 1, '+') +
                        (result.ok ? "ok" : "failed"));
    // The notice about the missing account takes precedence over the caller's own words.
    if (!dialog.texts.empty()) EXPECT_THAT(dialog.texts.front(), HasSubstr("This device holds no account"));
  }
  EXPECT_THAT(reactions, ElementsAre("!failed", "!failed", "!failed", "ok", "failed", "!failed"));
  EXPECT_TRUE(StoredAccount::isUnknownToServer);

  dialog.texts.clear();
  // The flag is still set from the last round, so even a type that tells its errors stays silent.
  EXPECT_FALSE(Finish(Post("user/status", OK_RETRY)).ok);
  EXPECT_TRUE(dialog.texts.empty());
}

TEST_F(RequestRoad, TheServersOwnAnswersFitTheirRecords) {
  // An answer that cannot be read into its record makes the call fail, so being answered shows
  // that the server's fields and the game's record agree. NONE keeps a mismatch from opening a
  // dialog.
  for (const char* path : {"user/status",
                           "character/get",
                           "user/story/get",
                           "user/storystatus/get",
                           "user/still/get",
                           "user/sidestory/get",
                           "user/status/current/get",
                           "time/get",
                           "app/version/get",
                           "info/get",
                           "limitinfo/get",
                           "banner/get",
                           "event/get",
                           "user/present/get",
                           "user/loginbonus/get",
                           "user/gacha/get",
                           "shopitem/get",
                           "user/albumvoice/get",
                           "user/check/get",
                           "user/adblock/check",
                           "randomgame/get"}) {
    EXPECT_TRUE(Finish(Post(path, NONE)).answered) << path;
  }
  // A path without a record has nothing to fit, so its body is accepted unread.
  EXPECT_TRUE(Receive("unknown/path", "not even JSON").answered);
}

// Lets a test watch a running call: the optional stays empty until the call has ended, so having a
// value means done. It must outlive the routine, which writes through the pointer.
Routine<> KeepResult(Routine<MyWebRequest::Result> call, std::optional<MyWebRequest::Result>* result) {
  *result = co_await std::move(call);
}

// Real time passes here, as it does for the transfers.
bool WaitInRealTime(Driver& game, const std::function<bool()>& done, std::chrono::seconds patience) {
  // A steady clock keeps the limit right even if the system time is changed meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // Each round steps the game once and then sleeps 5 ms, which gives the transfer time to advance.
  // When patience runs out it returns false, so a hung call fails the test instead of blocking it.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    game.Wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST_F(RequestRoad, ASilentServerIsALostConnectionOnceItsTimeLimitPasses) {
  // Limits of one second let the stalled request give up well within the ten seconds that the test
  // waits.
  http::Configure({.connectSeconds = 1, .silentSeconds = 1});
  server.Inject("user/status", Fault::Stall());
  std::optional<Result> result;
  caller.Start(KeepResult(Post("user/status", OK_RETRY), &result));
  ASSERT_TRUE(WaitInRealTime(game, [&] { return dialog.GetShowDialog(); }, std::chrono::seconds(10)));
  EXPECT_THAT(dialog.texts, ElementsAre(TextOf(Etc().networkConnectionIsRequiredForGameProgress)));
  EXPECT_TRUE(InputGate::IsOpen());
  // Nothing answers dialogs while waiting in real time, so the test does it. The stall has been
  // used up, and the second request gets a normal answer.
  dialog.DecideYESNO(true);
  ASSERT_TRUE(WaitInRealTime(game, [&] { return result.has_value(); }, std::chrono::seconds(10)));
  EXPECT_TRUE(result->answered);
  EXPECT_EQ(server.Requests("user/status").size(), 2);
  server.ClearFaults();
}

TEST_F(RequestRoad, AnActionCarriesOneKeyThroughItsRetriesAndActsOnce) {
  server.Inject("user/present/add", Fault::DropAfter(), 5);
  EXPECT_TRUE(Finish(Post("user/present/add", OK_RETRY, Form{{"presentID", "event_gems"}})).answered);
  EXPECT_EQ(account.Presents().size(), 1);
  const auto sent = server.Requests("user/present/add");
  // Five cut attempts and the one that was answered. The server had already acted on the first
  // before the line was cut, and the shared key is what lets it add one present rather than six.
  ASSERT_EQ(sent.size(), 6);
  EXPECT_FALSE(sent[0].requestKey.empty());
  for (const auto& request : sent) EXPECT_EQ(request.requestKey, sent[0].requestKey);

  // A stored action sends its own key again after a restart; a new action is a new key.
  for (int run = 0; run < 2; ++run) {
    // Both runs bring the same key, so together they add one present, from 1 to 2. The call after
    // them names no key, gets a fresh one and adds a third.
    Finish(Post("user/present/add", OK, Form{{"presentID", "event_gems"}}, true, {}, {}, "purchase-7"));
  }
  EXPECT_EQ(account.Presents().size(), 2);
  Finish(Post("user/present/add", OK, Form{{"presentID", "event_gems"}}));
  EXPECT_EQ(account.Presents().size(), 3);
  EXPECT_TRUE(server.Requests("user/status").empty());
  Finish(Post("user/status", OK));
  // Reading the status changes nothing on the server, so it carries no key. The check before it
  // makes sure that index 0 is this request.
  EXPECT_TRUE(server.Requests("user/status")[0].requestKey.empty());
}

TEST_F(RequestRoad, CutAnswersToARegistrationMakeOneAccount) {
  const int before = server.NewestAccount().id;
  server.Inject("user/register", Fault::DropAfter(), 2);
  EXPECT_TRUE(Finish(Post("user/register", OK_RETRY, Form{{"deviceID", "device"}, {"platform", "android"}})).answered);
  // Three attempts reach the server, two cut and one answered. If each had registered, the newest
  // ID would be before + 3.
  EXPECT_EQ(server.NewestAccount().id, before + 1);
}

TEST_F(RequestRoad, AnUnreadableSuccessAsksToTryAgainLater) {
  server.Inject("user/status", Fault::Garble());
  EXPECT_FALSE(Finish(Post("user/status", OK)).ok);
  ASSERT_EQ(dialog.texts.size(), 1);
  // The server was reached, so the text must not blame the connection, and the call ends without a
  // second attempt.
  EXPECT_NE(dialog.texts[0], TextOf(Etc().networkConnectionIsRequiredForGameProgress));
  EXPECT_THAT(dialog.texts[0], testing::HasSubstr("try again later"));
}

TEST_F(RequestRoad, AnHttpsFrontIsTrustedOnlyWithItsAuthority) {
  // Puts HTTPS with a certificate of its own authority in front of the same test server, so only
  // the trust differs from an ordinary call.
  const TlsFront front(server.Origin());
  settings.apiURL = front.Origin() + "/api/";
  std::optional<Result> result;
  caller.Start(KeepResult(Post("user/status", OK), &result));
  ASSERT_TRUE(WaitInRealTime(game, [&] { return dialog.GetShowDialog(); }, std::chrono::seconds(20)));
  EXPECT_THAT(dialog.texts, ElementsAre(TextOf(Etc().networkConnectionIsRequiredForGameProgress) +
                                        "\nThe server’s certificate is not trusted."));
  EXPECT_TRUE(Logged("not trusted"));

  // The authority is added while the dialog is still open, so that the attempt that follows the
  // player's yes already uses it.
  http::Configure({.authorityFiles = {front.AuthorityFile()}});
  dialog.DecideYESNO(true);
  ASSERT_TRUE(WaitInRealTime(game, [&] { return result.has_value(); }, std::chrono::seconds(20)));
  EXPECT_TRUE(result->answered);
  EXPECT_EQ(dialog.texts.size(), 1);
}

TEST_F(RequestRoad, TheEnvironmentsAuthorityFileIsTrustedToo) {
  const TlsFront front(server.Origin());
  // The variable must be set before the options are applied, since that is when it is read. It is
  // removed straight after, so that later tests in this process do not inherit it.
  setenv("SSL_CERT_FILE", front.AuthorityFile().c_str(), 1);
  ApplyOptions({"--data-dir", home.Path(), "--lang", "en"});
  unsetenv("SSL_CERT_FILE");
  settings.apiURL = front.Origin() + "/api/";
  std::optional<Result> result;
  caller.Start(KeepResult(Post("user/status", OK), &result));
  ASSERT_TRUE(WaitInRealTime(game, [&] { return result.has_value(); }, std::chrono::seconds(20)));
  EXPECT_TRUE(result->answered);
  EXPECT_TRUE(dialog.texts.empty());
}

// The server refuses a request that names another host or that a page of another site sent: the game names the host
// and the port that it calls, also by another of the server's names, and sends nothing that a page in a browser would.
TEST_F(RequestRoad, CallsTheServerByItsOwnNameAndAsNoPage) {
  const std::string port = server.Origin().substr(server.Origin().rfind(':'));
  for (const std::string& name : {"127.0.0.1", "localhost"}) {
    const std::string host = name + port;
    settings.apiURL = "http://" + host + "/api/";
    EXPECT_TRUE(Finish(Post("user/status", OK)).answered) << host;
    const server::Request sent = server.Requests().back();
    EXPECT_EQ(sent.host, host);
    // Joined into one string, the three headers are empty only if none of them was sent.
    EXPECT_EQ(sent.origin + sent.referer + sent.fetchSite, "");
  }
  EXPECT_TRUE(dialog.texts.empty());
}

}  // namespace
}  // namespace orchard
