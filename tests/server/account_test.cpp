/*
 * Checks registration, the move of an account to another device, and the refusal of bad requests,
 * all over HTTP against a local server. The inherited client holds a ready account, while `other`
 * begins without a token, as a second device would, and takes one from a registration or takeover
 * reply. Each test has its own server and clock, and the steps within a test build on one another.
 */
#include "client.h"

namespace orchard::server {
namespace {

class Accounts : public ServerTest {
 protected:
  Reply TakeOver(const std::string& code, const std::string& password = "apple123") {
    return other.Try("transfer/do", "transferCode=" + code + "&password=" + password + "&platform=android");
  }

  Client other{server.Origin()};
};

TEST_F(Accounts, RegistrationGivesASeparateAccountWithItsWelcome) {
  EXPECT_EQ(other.Post("time/get")["time"]["date"], "2030-05-01 12:00:00");
  EXPECT_EQ(other.Post("app/version/get")["versions"][0]["version"], "1.0.0");
  EXPECT_EQ(other.Try("user/status").Parsed()["errors"], "unknown token");

  other.token = other.Post("user/register", "deviceID=abc&platform=android&lang=ja")["userToken"];
  // The first name decodes to 悠人; the quote, bracket and dashes in the last name have to come back
  // unchanged.
  other.Post("user/name/save", "firstName=%E6%82%A0%E4%BA%BA&lastName=O'Hara');--&lang=ja");
  other.Post("user/birthday/save", "birthday=2000-02-29");
  // A birthday is saved once: this request is answered with 200 but leaves 2000-02-29 in place.
  other.Post("user/birthday/save", "birthday=1990-01-01");
  Json status = other.Post("user/status");
  EXPECT_EQ(status["firstName"], "悠人");
  EXPECT_EQ(status["lastName"], "O'Hara');--");
  EXPECT_EQ(status["birthday"], "2000-02-29");
  EXPECT_EQ(server.NewestAccount().Presents().size(), 1);
  EXPECT_EQ(StatusOf("user/present/use", "presentID=1"), 404);
}

TEST_F(Accounts, ATakeOverMovesTheAccountAndThenPauses) {
  account.FinishScenario("ren_1").SetGems(7);
  EXPECT_EQ(TakeOver(account.transferCode).status, 403) << "no password has been saved";
  Post("transfer/password/save", "password=apple123");
  EXPECT_EQ(TakeOver(account.transferCode, "apple124").status, 403);

  Json moved = TakeOver(account.transferCode).Parsed();
  other.token = moved["userToken"];
  EXPECT_EQ(other.Post("user/status")["coin"], 7);
  EXPECT_EQ(other.Post("user/status/current/get")["mainStatus"]["storyID"], "main_story_chara_1");
  // The old device now gets "auth error", not the "unknown token" of a device without an account,
  // while time/get still answers it.
  EXPECT_EQ(client.Try("user/status").Parsed()["errors"], "auth error");
  EXPECT_EQ(StatusOf("time/get"), 200);
  EXPECT_EQ(TakeOver(account.transferCode).status, 403);

  // A moved account pauses before it can move again. After 21 hours and a little more, just under
  // 3 of 24 hours remain, and hour rounds up to 3. A wrong password is not told the hour.
  server.AdvanceClock(21 * kHour + 1);
  EXPECT_EQ(TakeOver(moved["transferCode"]).Parsed()["hour"], 3);
  EXPECT_FALSE(TakeOver(moved["transferCode"], "apple124").Parsed().contains("hour"));
  server.AdvanceClock(3 * kHour);
  EXPECT_EQ(TakeOver(moved["transferCode"]).status, 200);
}

TEST_F(Accounts, ATakeOverWhoseAnswerWasLostCanBeRepeated) {
  account.SetPassword("apple123");
  // The server acts but its answer is lost, so the device sees status 0 and has no token. In the
  // test above the old code was refused after the new token had been used; here it has not been,
  // and the same code works again.
  server.Inject("transfer/do", Fault::DropAfter());
  EXPECT_EQ(TakeOver(account.transferCode).status, 0);
  other.token = TakeOver(account.transferCode).Parsed()["userToken"];
  EXPECT_EQ(other.Post("user/status")["userID"], account.id);
}

TEST_F(Accounts, BadRequestsAreRefusedAndChangeNothing) {
  const Account before = account.SetGems(50).State();
  // Some rows need a second look: 2001 has no 29 February, ThirteenChars is 13 letters long,
  // 99999999999 does not fit 32 bits, and lantern_1 and ren_1 go to the endpoints for the other
  // kind of scenario. The body that begins with a brace is sent as JSON and is cut short.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"user/unknown", "", 404},
      {"user/status", "lang=xx", 400},
      {"user/status", "lang=" + std::string(100'000, 'x'), 413},
      {"user/register", "deviceID=abc", 400},
      {"user/name/save", "firstName=Ann", 400},
      {"user/name/save", "firstName=Ann&lastName=", 400},
      {"user/name/save", "firstName=Ann&lastName=ThirteenChars", 400},
      {"user/name/save", "firstName=Ann&lastName=%FF%", 400},
      {"user/birthday/save", "birthday=2001-02-29", 400},
      {"transfer/password/save", "password=short", 400},
      {"transfer/do", "transferCode='+OR+''='&password=apple123&platform=android", 403},
      {"asset/get", "timestamp=yesterday", 400},
      {"user/homevoice/get", "localTime=noon", 400},
      {"user/stage/get", "stageID=lantern_ren_common", 404},
      {"user/scenario/finish", "scenarioID=nowhere&route=1", 404},
      {"user/scenario/finish", "scenarioID=lantern_1&route=1", 404},
      {"user/scenario/finish", "scenarioID=ren_1&choice=4&route=1", 400},
      {"event/scenario/end", "scenarioID=ren_1&route=1", 404},
      {"event/scenario/start", "eventID=harvest&scenarioID=lantern_1", 404},
      {"user/present/add", "presentID=everything", 404},
      {"user/present/use", "presentID=", 400},
      {"user/missionpoint/add", "usePoint=-5&storyID=main_story_chara_1", 400},
      {"user/missionpoint/add", "usePoint=99999999999&storyID=main_story_chara_1", 400},
      {"user/missionpoint/add", "usePoint=1x&storyID=main_story_chara_1", 400},
      {"user/missionpoint/add", "usePoint=1&storyID=nowhere", 404},
      {"user/gacha/play", "gachaID=box&all=maybe", 400},
      {"shopitem/buy", "shopItemID=picnic&purchaseType=paid&amount=1", 400},
      {"user/minigame/play", "selection=0&minigameID=quiz&storyID=main_story_chara_1", 400},
      {"user/check/start", "category=D", 400},
      {"user/check/finish", "{\"lang\":", 400},
      {"user/check/memo/add", "memo=hello&id=1", 404},
  };
  for (const auto& [endpoint, form, status] : cases) {
    const Reply reply = client.Try(endpoint, form);
    // Asserted first, because Parsed throws on a body that is not JSON. The form is trimmed since
    // one of them is over 100,000 characters long.
    ASSERT_EQ(reply.status, status) << endpoint << " " << form.substr(0, 60);
    EXPECT_TRUE(reply.Parsed()["errors"].is_string());
  }
  EXPECT_EQ(account.State(), before);
  EXPECT_EQ(server.NewestAccount().id, account.id) << "a refused registration must leave no account";
}

}  // namespace
}  // namespace orchard::server
