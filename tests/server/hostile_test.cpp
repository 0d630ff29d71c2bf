// What a page in a browser, a careless client or someone who tries take-over codes can do to the server over HTTP.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "client.h"
#include "server/accounts/account_store.h"
#include "server/accounts/database.h"
#include "server/accounts/wrong_codes.h"

namespace orchard::server {
namespace {

using testing::HasSubstr;

std::string Nested(int depth, const std::string& inside) {
  return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

class Hostile : public ServerTest {
 protected:
  // A post as a page in a browser may send it without asking first.
  Reply FromPage(const std::string& path, const std::string& origin, const std::string& body,
                 const std::string& type = "text/plain") {
    httplib::Client browser(server.Origin());
    httplib::Headers headers{{"X-USER-TOKEN", account.token}};
    if (!origin.empty()) headers.emplace("Origin", origin);
    const httplib::Result result = browser.Post(path, headers, body, type);
    return result ? Reply{result->status, result->body, ""} : Reply{};
  }
};

TEST_F(Hostile, ANestedBodyIsRefusedAndTheServerGoesOn) {
  account.SetHearts(5);
  const std::string deep = Nested(100'000, "1");
  const std::string multipart = "multipart/form-data; boundary=b";
  const auto record = [](const std::string& json) {
    return "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"EventRegistration_9.json\"\r\n"
           "Content-Type: EventRegistration/json\r\n\r\n" +
           json + "\r\n--b--\r\n";
  };
  const std::string check = R"(,"answerB":[],"answerC":[],"answerD":[],"resumeCount":0})";
  const std::string upload = "/authoring/UpLoadEventRegistration.php";
  // A call to the game is 64 KB at most, which holds 30 000 levels.
  const struct {
    const char* path;
    std::string body;
    int status;
    const char* errors;
    std::string type = "text/plain";
  } cases[] = {
      {"/prototype/Gacha", R"({"gacha_id":1,"times":)" + deep + "}", 400, "body nested too deeply"},
      {"/api/user/check/finish", R"({"lang":"en","answerA":)" + deep + check, 413, "oversized body"},
      {"/api/user/check/finish", R"({"lang":"en","answerA":)" + Nested(30'000, "1") + check, 400,
       "body nested too deeply"},
      // Read as JSON whatever its type says, and so checked.
      {"/api/user/check/finish", R"({"lang":"en","answerA":)" + Nested(30'000, "1") + check, 400,
       "body nested too deeply", "application/x-www-form-urlencoded"},
      // Closing brackets first do not make room for more levels.
      {"/api/user/check/finish", std::string(1000, ']') + Nested(1'150, "1"), 400, "malformed body"},
      {"/prototype/Gacha", std::string(1000, '}') + R"({"times":)" + Nested(1'150, "1") + "}", 400, "unreadable body"},
      {upload.c_str(), record(std::string(1000, ']') + R"({"id":"9","x":)" + Nested(1'150, "") + "}"), 400,
       "record is no JSON object", multipart},
      {upload.c_str(), record("]]]]" + Nested(1'150, "")), 400, "record is no JSON object", multipart},
      // A record that the tools cannot read at all is refused too.
      {upload.c_str(), record(R"({"id":"9","title":"unfinished)"), 400, "record is no JSON object", multipart},
      {upload.c_str(), record(R"(["id","9"])"), 400, "record is no JSON object", multipart},
      {upload.c_str(), record(R"({"id":"9","x":)" + deep + "}"), 400, "record nested too deeply", multipart},
      {upload.c_str(), deep, 400, "file is missing"},
      {"/authoring/GetEventRegistrationData.php", deep, 400, "filename needs a plain name"},
  };
  for (const auto& [path, body, status, errors, type] : cases) {
    EXPECT_EQ(FromPage(path, "http://evil.example", body, type).status, 403) << path;
    const Reply reply = FromPage(path, "", body, type);
    EXPECT_EQ(reply.status, status) << path;
    EXPECT_THAT(reply.body, HasSubstr(errors)) << path;
  }
  EXPECT_EQ(FromPage("/authoring/GetEventRegistrationList.php", "", "").body, "[]");

  // As deep as a body may be, inside a text or not, is read as before.
  EXPECT_EQ(FromPage("/prototype/Gacha", "", R"({"times":2,"x":)" + Nested(199, "") + "}").status, 200);
  EXPECT_EQ(FromPage("/prototype/Gacha", "", R"({"times":1,"x":")" + std::string(1000, '[') + "\"}").status, 200);
  EXPECT_EQ(FromPage(upload, "", record(R"({"id":"9","x":)" + Nested(199, "") + "}"), multipart).status, 200);
  // A body that nothing reads as JSON is not looked into.
  EXPECT_EQ(FromPage("/api/user/status", "", Nested(30'000, "1")).status, 200);
  EXPECT_EQ(Post("user/check/get")["history"].size(), 0);
  EXPECT_EQ(Post("user/status")["point"], 5);
}

TEST_F(Hostile, APageFromElsewhereChangesNothing) {
  account.SetGems(3);
  const int newest = server.NewestAccount().id;
  const std::string form = "application/x-www-form-urlencoded";
  for (const char* origin : {"http://evil.example", "null", "http://127.0.0.1.evil.example"}) {
    EXPECT_EQ(FromPage("/api/user/register", origin, "deviceID=abc&platform=android", form).status, 403) << origin;
    EXPECT_EQ(FromPage("/api/user/stamina/add", origin, "usePoint=1", form).status, 403) << origin;
    EXPECT_EQ(FromPage("/prototype/Gacha", origin, R"({"gacha_id":1,"times":1})").status, 403) << origin;
  }
  EXPECT_EQ(server.NewestAccount().id, newest);
  EXPECT_EQ(account.State().gems, 3);

  // The game and the tools name no origin; a page of the server's own may.
  EXPECT_EQ(FromPage("/api/user/stamina/add", "", "usePoint=1", form).status, 200);
  EXPECT_EQ(FromPage("/api/user/stamina/add", server.Origin(), "usePoint=1", form).status, 200);
  EXPECT_EQ(FromPage("/prototype/Gacha", server.Origin(), R"({"gacha_id":1,"times":1})").status, 200);
  EXPECT_EQ(account.State().gems, 1);
}

TEST_F(Hostile, NamesHoldNoControlCharacters) {
  for (const char* name : {"Ro%00bin", "Ro%0Abin", "Ro%1Bbin", "Ro%7Fbin", "Ro%C2%85bin", "Robin%09"}) {
    EXPECT_EQ(StatusOf("user/name/save", std::string("firstName=") + name + "&lastName=Ash"), 400) << name;
    EXPECT_EQ(StatusOf("user/name/save", std::string("firstName=Robin&lastName=") + name), 400) << name;
  }
  // Nor any that shows nothing, turns the rest of a line around or breaks it: U+200B, U+200D, U+200F, U+202A, U+202E,
  // U+2066, U+2069, U+FEFF, U+2028 and U+2029, alone or within a name; and a tag, alone or in a flag left unfinished.
  for (const char* name : {"%E2%80%8B", "Ro%E2%80%8Dbin", "Ro%E2%80%8Fbin", "%E2%80%AARobin", "Ro%E2%80%AEnibor",
                           "%E2%81%A6Robin%E2%81%A9", "%EF%BB%BFRobin", "Ro%E2%80%A8bin", "Ro%E2%80%A9bin",
                           "Robin%F3%A0%81%81", "Robin%F0%9F%8F%B4%F3%A0%81%A7%F3%A0%81%A2"}) {
    EXPECT_EQ(StatusOf("user/name/save", std::string("firstName=") + name + "&lastName=Ash"), 400) << name;
    EXPECT_EQ(StatusOf("user/name/save", std::string("firstName=Robin&lastName=") + name), 400) << name;
  }
  EXPECT_EQ(Client(server.Origin()).Try("user/register", "deviceID=abc&platform=andr%00oid").status, 400);
  EXPECT_EQ(Client(server.Origin()).Try("user/register", "deviceID=abc&platform=android%E2%80%8B").status, 400);
  EXPECT_EQ(std::tuple(account.State().firstName, account.State().lastName), std::tuple("Robin", "Ash"));
  EXPECT_EQ(Post("user/name/save", "firstName=R%C3%B6bin%20Lee&lastName=Ash")["firstName"], "Röbin Lee");
  // Letters written from right to left are letters.
  EXPECT_EQ(Post("user/name/save", "firstName=%D7%A8%D7%95%D7%91%D7%99%D7%9F&lastName=%E4%B8%83%E7%80%AC")["lastName"],
            "七瀬");

  // A memo is the player's own text, on as many lines as they like.
  const int check = Post("user/check/finish", R"({"lang":"en","answerA":[3,2],"answerB":[],"answerC":[],)"
                                              R"("answerD":[],"resumeCount":0})")["id"];
  EXPECT_EQ(StatusOf("user/check/memo/add", "id=" + std::to_string(check) + "&memo=calm%0D%0Aat%09last"), 200);
  EXPECT_EQ(StatusOf("user/check/memo/add", "id=" + std::to_string(check) + "&memo=calm%00"), 400);
  EXPECT_EQ(StatusOf("user/check/memo/add", "id=" + std::to_string(check) + "&memo=calm%E2%80%A8at%20last"), 400);
  EXPECT_EQ(StatusOf("user/check/memo/add", "id=" + std::to_string(check) + "&memo=%E2%80%AEtsal%20ta"), 400);
  EXPECT_EQ(Post("user/check/get")["history"][0]["memo"], "calm\r\nat\tlast");
  // The flag of a region ends in tags, which it shows.
  EXPECT_EQ(StatusOf("user/check/memo/add", "id=" + std::to_string(check) +
                                                "&memo=home%F0%9F%8F%B4%F3%A0%81%A7%F3%A0%81%A2%F3%A0%81%B3%F3%A0%81"
                                                "%A3%F3%A0%81%B4%F3%A0%81%BF"),
            200);
  EXPECT_EQ(Post("user/check/get")["history"][0]["memo"],
            "home\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F");
}

// "Host: 127.0.0.1:8471", as a client that called the server sends it.
std::string HostLine(const LocalServer& server) {
  return "Host: " + server.Origin().substr(std::string_view("http://").size()) + "\r\n";
}

TEST_F(Hostile, ALengthThatNoBodyMayHaveIsAnsweredAtOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"Content-Length: -5", "HTTP/1.1 400"},
      {"Content-Length: abc", "HTTP/1.1 400"},
      {"Content-Length: 12 34", "HTTP/1.1 400"},
      {"Content-Length: +7", "HTTP/1.1 400"},
      {"Content-Length: 0x7", "HTTP/1.1 400"},
      {"Content-Length: 7, 7", "HTTP/1.1 400"},
      {"Content-Length: 7\r\nContent-Length: 9", "HTTP/1.1 400"},
      {"Content-Length: 7\r\nContent-Length: 7", "HTTP/1.1 400"},
      {"Content-Length: 16777217", "HTTP/1.1 413"},
      {"Content-Length: 99999999999", "HTTP/1.1 413"},
      {"Content-Length: 99999999999999999999999", "HTTP/1.1 413"},
      // The library would take these for no length at all, and wait for the connection to end the body.
      {"Content-Length:", "HTTP/1.1 400"},
      {"Content-Length:   ", "HTTP/1.1 400"},
      {"Transfer-Encoding: gzip", "HTTP/1.1 501"},
      {"Transfer-Encoding: gzip, chunked", "HTTP/1.1 501"},
      {"Transfer-Encoding: chunked, chunked", "HTTP/1.1 400"},
      {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked", "HTTP/1.1 400"},
      {"Transfer-Encoding:", "HTTP/1.1 400"},
      // Which of the two ends the body is what a front and the server could read apart.
      {"Content-Length: 7\r\nTransfer-Encoding: chunked", "HTTP/1.1 400"},
      {"Transfer-Encoding: chunked\r\nContent-Length: 7", "HTTP/1.1 400"},
      // Lines that the library would skip, or read as a header of another name.
      {"Content-Length : 7", "HTTP/1.1 400"},
      {"Transfer-Encoding: chunked\n", "HTTP/1.1 400"},
      {"X-Note: a\r\n Transfer-Encoding: chunked", "HTTP/1.1 400"},
      {"Content-Length:   7", "HTTP/1.1 200"},
  };
  for (const auto& [length, status] : cases) {
    const auto start = std::chrono::steady_clock::now();
    const std::string answer =
        Exchange(server, "POST /api/time/get HTTP/1.1\r\n" + HostLine(server) + length +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n"
                             "lang=en" +
                             // What the server must not read as a request of its own.
                             "GET /api/time/get HTTP/1.1\r\n" + HostLine(server) + "Connection: close\r\n\r\n");
    EXPECT_TRUE(answer.starts_with(status)) << length << ": " << answer;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << length;
    if (std::string_view(status) != "HTTP/1.1 200") {
      // Refused at once, and closed: nothing after it is taken for a request.
      EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << length << ": " << answer;
      EXPECT_THAT(answer, HasSubstr("Connection: close")) << length;
      EXPECT_THAT(answer, HasSubstr("{\"errors\":")) << length;
    }
  }
  EXPECT_EQ(StatusOf("time/get"), 200);
}

TEST_F(Hostile, AChunkedBodyPastTheLimitIsRefused) {
  const std::string chunk(1 << 20, 'a');
  std::string body;
  for (int i = 0; i < 17; ++i) body += "100000\r\n" + chunk + "\r\n";
  const auto start = std::chrono::steady_clock::now();
  const std::string answer = Exchange(server, "POST /authoring/UpLoadFile.php HTTP/1.1\r\n" + HostLine(server) +
                                                  "Transfer-Encoding: chunked\r\n\r\n" + body + "0\r\n\r\n");
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 413"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(FromPage("/authoring/GetResourcesFileName.php", "", "").status, 200);
  EXPECT_EQ(StatusOf("time/get"), 200);
}

TEST_F(Hostile, AGetCarriesNoBody) {
  for (const char* framing : {"Content-Length: 40", "Transfer-Encoding: chunked"}) {
    const std::string answer = Exchange(
        server, "GET /authoring/NewEventRegistrationCount.php HTTP/1.1\r\n" + HostLine(server) + framing +
                    "\r\n\r\nGET /authoring/NewEventRegistrationCount.php HTTP/1.1\r\n" + HostLine(server) + "\r\n");
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 400")) << framing;
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << framing << ": " << answer;
  }
  const std::string numbered =
      Exchange(server, "GET /authoring/NewEventRegistrationCount.php HTTP/1.1\r\n" + HostLine(server) +
                           "Content-Length: 0\r\nConnection: close\r\n\r\n");
  EXPECT_THAT(numbered, testing::StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(numbered, testing::EndsWith("\r\n\r\n1"));
}

// What the HTTP library refuses itself, before the server sees a request.
TEST_F(Hostile, AfterARefusalOfTheLibraryTheConnectionIsClosed) {
  const std::string next = "POST /api/time/get HTTP/1.1\r\n" + HostLine(server) + "Content-Length: 0\r\n\r\n";
  const std::pair<std::string, const char*> cases[] = {
      {"NONSENSE\r\n\r\n", "HTTP/1.1 400"},
      {"GET /api/time/get HTTP/1.1\r\n" + HostLine(server) + "Range: pages=7\r\n\r\n", "HTTP/1.1 416"},
      {"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n" + HostLine(server) + "\r\n", "HTTP/1.1 414"},
      {"OPTIONS /api/time/get HTTP/1.1\r\n" + HostLine(server) + "\r\n", "HTTP/1.1 405"},
      {"DELETE /api/time/get HTTP/1.1\r\n" + HostLine(server) + "Content-Length: 0\r\n\r\n", "HTTP/1.1 405"},
      {"GET /api/time/get HTTP/1.1\r\n" + HostLine(server) + "X-Long: " + std::string(70'000, 'a') + "\r\n\r\n",
       "HTTP/1.1 431"},
  };
  for (const auto& [bytes, status] : cases) {
    const std::string answer = Exchange(server, bytes + next);
    EXPECT_TRUE(answer.starts_with(status)) << bytes.substr(0, 60) << ": " << answer.substr(0, 200);
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << bytes.substr(0, 60) << ": " << answer;
    EXPECT_THAT(answer, HasSubstr("Connection: close")) << bytes.substr(0, 60);
    EXPECT_THAT(answer, HasSubstr("{\"errors\":")) << bytes.substr(0, 60);
  }
  // The server's own answers leave the connection open for the next request, refusals included.
  const std::string three =
      Exchange(server, next + next + "GET /api/x HTTP/1.1\r\n" + HostLine(server) + "Connection: close\r\n\r\n");
  int answers = 0;
  for (std::size_t at = three.find("HTTP/1.1 "); at != std::string::npos; at = three.find("HTTP/1.1 ", at + 1)) {
    ++answers;
  }
  EXPECT_EQ(answers, 3) << three;
}

// Wrong codes of one device, and the right code from another.
class TakeOver : public ServerTest {
 protected:
  TakeOver() { account.SetPassword("apple123").SetTransferCode("K7Q2M9X4PA"); }

  Reply Try(Client& device, const std::string& code, const std::string& password) {
    return device.Try("transfer/do", "transferCode=" + code + "&password=" + password + "&platform=android");
  }

  Client NewDevice() { return Client(server.Origin(), server.CreateAccount().token); }
  // As the game's title screen sends it before the device holds an account.
  Client DeviceWithoutToken() { return Client(server.Origin()); }
};

TEST_F(TakeOver, WrongCodesAreLimitedForEachDeviceAndEachCodeTried) {
  AccountEditor second = server.CreateAccount().SetPassword("plum4567").SetTransferCode("R3T8W2N6HB");
  AccountEditor third = server.CreateAccount().SetPassword("fig45678").SetTransferCode("H6J9L2P5SD");
  Client withToken = NewDevice();
  Client withoutToken = DeviceWithoutToken();
  for (int i = 0; i < WrongCodes::kMost; ++i) {
    for (const Reply& wrong : {Try(withToken, "Z2Z2Z2Z2Z" + std::to_string(i), "apple123"),
                               Try(withoutToken, "K7Q2M9X4PA", "apple12" + std::to_string(i + 4))}) {
      EXPECT_EQ(wrong.status, 403);
      EXPECT_FALSE(wrong.Parsed().contains("hour")) << wrong.body;
    }
  }
  // The game tells a refusal with hours as a wait, and keeps the account where it is: the device that guessed waits
  // whatever it tries, and so does the code guessed at, from whichever device.
  Client owner = NewDevice();
  for (const Reply& limited : {Try(withToken, "R3T8W2N6HB", "plum4567"), Try(withoutToken, "K7Q2M9X4PA", "apple123"),
                               Try(owner, "K7Q2M9X4PA", "apple123")}) {
    EXPECT_EQ(limited.status, 403);
    EXPECT_EQ(limited.Parsed().value("hour", 0), 1) << limited.body;
    EXPECT_TRUE(limited.Parsed().value("wrongTries", false)) << limited.body;
  }
  EXPECT_EQ(StatusOf("user/status"), 200);

  // Devices that the server cannot tell apart share their count: one without a token waits too, and so does one with
  // a token that the server does not know.
  Client freshWithout = DeviceWithoutToken();
  Client unknownToken(server.Origin(), "not a token");
  for (Client* device : {&freshWithout, &unknownToken}) {
    EXPECT_EQ(Try(*device, "R3T8W2N6HB", "plum4567").Parsed().value("hour", 0), 1);
  }
  // Nobody else waits: a device with a token of its own, new or not, moves its own account at once.
  for (const auto& [code, password] : {std::pair("R3T8W2N6HB", "plum4567"), std::pair("H6J9L2P5SD", "fig45678")}) {
    Client device = NewDevice();
    const Reply moved = Try(device, code, password);
    ASSERT_EQ(moved.status, 200) << code << ": " << moved.body;
    EXPECT_EQ(Client(server.Origin(), moved.Parsed()["userToken"]).Try("user/status").status, 200);
  }

  server.AdvanceClock(kHour);
  EXPECT_FALSE(Try(withToken, "Z2Z2Z2Z2Z9", "apple123").Parsed().contains("hour"));
  EXPECT_EQ(Try(withoutToken, "K7Q2M9X4PA", "apple123").status, 200);
}

// The game sends a take-over again, with its key, when it was killed before the answer came.
TEST_F(TakeOver, AResentTakeOverGetsItsAnswerWhateverCameBetween) {
  Client device = DeviceWithoutToken();
  device.headers = {{"X-REQUEST-KEY", "take-over 1"}};
  const Reply first = Try(device, "K7Q2M9X4PA", "apple123");
  ASSERT_EQ(first.status, 200) << first.body;
  Client stranger = DeviceWithoutToken();
  for (int i = 0; i < WrongCodes::kMost; ++i) Try(stranger, "K7Q2M9X4PA", "pear" + std::to_string(1000 + i));
  EXPECT_EQ(Try(stranger, "K7Q2M9X4PA", "apple123").Parsed().value("hour", 0), 1);

  const Reply again = Try(device, "K7Q2M9X4PA", "apple123");
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(again.body, first.body);
  EXPECT_EQ(Client(server.Origin(), first.Parsed()["userToken"]).Try("user/status").status, 200);
}

TEST_F(TakeOver, APasswordIsOnlyHashedForAKnownPlayer) {
  using Clock = std::chrono::steady_clock;
  const auto timeOf = [&](const std::string& token) {
    Client device(server.Origin(), token);
    const auto start = Clock::now();
    for (int i = 0; i < 5; ++i) {
      const int status = device.Try("transfer/password/save", "password=apple123").status;
      EXPECT_EQ(status, token == account.token ? 200 : 401) << token;
    }
    return Clock::now() - start;
  };
  const Clock::duration known = timeOf(account.token);
  const Clock::duration unknown = timeOf("not a token");
  EXPECT_LT(unknown, known / 4) << std::chrono::duration<double, std::milli>(unknown).count() << " ms beside "
                                << std::chrono::duration<double, std::milli>(known).count() << " ms";
}

TEST_F(TakeOver, WrongCodesLeaveOtherPlayersFast) {
  using Clock = std::chrono::steady_clock;
  std::vector<Clock::duration> wrongCodes;
  std::mutex mutex;
  std::atomic<int> guessing = 4;
  std::vector<std::thread> guessers;
  guessers.reserve(4);
  for (int i = 0; i < 4; ++i) {
    // Each tries codes of its own from a token of its own, so that none is held up and every try is hashed.
    guessers.emplace_back([&, i] {
      Client device = NewDevice();
      for (int n = 0; n < WrongCodes::kMost; ++n) {
        const auto start = Clock::now();
        Try(device, "K7Q2M9X4P" + std::to_string(i * 10 + n), "apple123");
        const std::scoped_lock lock(mutex);
        wrongCodes.push_back(Clock::now() - start);
      }
      --guessing;
    });
  }
  std::vector<Clock::duration> status;
  while (guessing > 0) {
    const auto start = Clock::now();
    const Reply reply = client.Try("user/status");
    status.push_back(Clock::now() - start);
    if (reply.status != 200) ADD_FAILURE() << reply.status << " " << reply.body;
  }
  for (std::thread& guesser : guessers) guesser.join();
  const auto median = [](std::vector<Clock::duration> times) {
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
  };
  ASSERT_FALSE(status.empty());
  EXPECT_LT(median(status), median(wrongCodes) / 4)
      << std::chrono::duration<double, std::milli>(median(status)).count() << " ms beside "
      << std::chrono::duration<double, std::milli>(median(wrongCodes)).count() << " ms a wrong code";
}

TEST(KeptAnswers, AreGivenAgainForTheirWindowAndFoundByTheirTime) {
  const ScratchFolder data;
  LocalServer server({.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
  AccountEditor account = server.CreateAccount().SetGems(9);
  httplib::Client device(server.Origin());
  const auto refill = [&](const std::string& key) {
    const auto reply = device.Post("/api/user/stamina/add", {{"X-USER-TOKEN", account.token}, {"X-REQUEST-KEY", key}},
                                   "usePoint=1", "application/x-www-form-urlencoded");
    return reply ? reply->body : "";
  };
  const std::string first = refill("k1");
  server.AdvanceClock(kAnswersKeptFor - kDay);
  EXPECT_EQ(refill("k1"), first);
  EXPECT_EQ(account.State().gems, 8);
  server.AdvanceClock(kDay);
  refill("k1");
  EXPECT_EQ(account.State().gems, 7);

  Database database(data.path + "/accounts.sqlite");
  EXPECT_EQ(database.Run("SELECT count(*) FROM answers")[0], "1");
  EXPECT_EQ(database.Run("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'answers' AND "
                         "sql LIKE '%(at)%'")[0],
            "1");
}

}  // namespace
}  // namespace orchard::server
