/*
 * Drives a running server through real connections and checks what a device sees: file addresses,
 * recorded requests, planned faults, repeated requests, storage on disk and time limits. Tests on
 * the Transport fixture share one server, client and account, so headers, faults and gems set in
 * one step still hold in the next. The other tests start a LocalServer of their own, either to
 * give it a data folder that outlives a restart or to shorten its idle limit. Two helpers write
 * raw bytes to a socket, since half a request cannot be sent through an HTTP client.
 */
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "client.h"
#include "server/accounts/database.h"

namespace orchard::server {
namespace {

// Adds a request that hangs in the server to the shared fixture. The caller has to end the stall,
// by ClearFaults or Stop, before the future is destroyed: a future from std::async waits for its
// task in its destructor.
class Transport : public ServerTest {
 protected:
  // Returns once the server holds the request.
  std::future<Reply> StalledRefill() {
    // The loop below ends at the first recorded request, so one left over from an earlier step
    // would end it too soon.
    server.ClearRequests();
    server.Inject("user/stamina/add", Fault::Stall());
    // Try blocks until there is an answer, so it runs on a thread of its own and with its own
    // Client, which leaves the fixture's client free for other requests during the stall.
    auto reply = std::async(std::launch::async, [this] {
      return Client(server.Origin(), account.token).Try("user/stamina/add", "usePoint=1");
    });
    while (server.Requests().empty()) std::this_thread::yield();
    return reply;
  }
};

TEST_F(Transport, AssetsAreListedPerLanguageAndOnlyWhenNew) {
  Json list = Post("asset/get", "platform=android&lang=ja");
  EXPECT_EQ(Column(list["assets"], "assetID"), Json::array({"banner01_android", "bg01_android"}));
  EXPECT_EQ(Column(list["assets"], "lang"), Json::array({"ja", ""})) << "a shared file has no language of its own";
  // The address is absolute, while Get takes a path, so the origin is cut off before the download.
  const std::string url = list["assets"][0]["fileURL"];
  // Without a length the device cannot tell a slow download from a stalled one.
  const Reply download = client.Get(url.substr(server.Origin().size()));
  // "japanese banner" has 8 + 1 + 6 = 15 characters, which is the length that the header has to
  // announce.
  EXPECT_EQ(std::tuple(download.body, download.contentLength), std::tuple("japanese banner", "15"));
  // Neither size is 15, so the Japanese banner is not in the French list.
  EXPECT_EQ(Column(Post("asset/get", "lang=fr")["assets"], "fileSize"), Json({14, 13}));
  // The timestamp of the first answer goes back as it came, and nothing is newer than it. It is
  // encoded because a form body would read a plus sign or an ampersand in it as its own.
  EXPECT_EQ(Post("asset/get", "lang=ja&timestamp=" + UrlEncode(list["timestamp"].get<std::string>()))["assets"].size(),
            0);

  // In turn: a step to the parent folder, the same with encoded dots, an absolute path, a language
  // without a file, and a listed name followed by an encoded zero byte, at which a C string would
  // end and match the real file.
  for (const char* path :
       {"../catalogue/rest.json", "%2e%2e/catalogue/rest.json", "/etc/passwd", "ja", "bg01_android%00"}) {
    EXPECT_EQ(client.Get(std::string("/assets/") + path).status, 404) << path;
  }
}

TEST_F(Transport, FilesAreOfferedAtTheAddressThatTheClientCalled) {
  // Asks for the list under the given headers and returns what precedes "/assets/" in the first
  // address. The headers stay on the client, but each call replaces the whole set, so no case
  // inherits from the one before.
  const auto firstAddress = [&](const std::vector<std::pair<std::string, std::string>>& headers) {
    client.headers = headers;
    const std::string url = Post("asset/get", "lang=ja")["assets"][0]["fileURL"];
    return url.substr(0, url.find("/assets/"));
  };
  EXPECT_EQ(firstAddress({}), server.Origin());
  // The host is the server's own, or it is refused; a front names itself in "X-Forwarded-Host".
  EXPECT_EQ(firstAddress({{"X-Forwarded-Proto", "https"}, {"X-Forwarded-Host", "example.org"}}), "https://example.org");
  // Of a list of protocols the first counts, here https, and the port of the forwarded host is
  // kept.
  EXPECT_EQ(firstAddress({{"X-Forwarded-Proto", "https, http"}, {"X-Forwarded-Host", "play.example.org:8443"}}),
            "https://play.example.org:8443");
  const std::string port = server.Origin().substr(server.Origin().rfind(':') + 1);
  // An unknown protocol falls back to http, and a bracketed IPv6 host with the server's port is
  // taken as it is.
  EXPECT_EQ(firstAddress({{"X-Forwarded-Proto", "gopher"}, {"Host", "[::1]:" + port}}), "http://[::1]:" + port);
  // A path, a user part, a space or an empty name disqualifies the forwarded host, and the address
  // falls back to the server's own.
  for (const char* host : {"example.org/evil?", "example.org@other", "a b", ""}) {
    EXPECT_EQ(firstAddress({{"X-Forwarded-Host", host}}), server.Origin()) << host;
  }

  // A configured public address takes precedence over the address called. Its path is kept, and
  // its closing slash is not doubled: ".../game/" gives ".../game/assets/".
  LocalServer behindFront({.contentFolder = ORCHARD_SERVER_FIXTURE, .publicUrl = "https://example.org/game/"});
  Client front(behindFront.Origin(), behindFront.CreateAccount().token);
  front.headers = {{"Host", "example.org"}};
  const std::string url = front.Post("asset/get", "lang=ja")["assets"][0]["fileURL"];
  EXPECT_TRUE(url.starts_with("https://example.org/game/assets/")) << url;
  // A public address that is not a web address already fails in the constructor, before any
  // request could be answered with it.
  EXPECT_THROW(LocalServer({.contentFolder = ORCHARD_SERVER_FIXTURE, .publicUrl = "ftp://example.org"}),
               std::runtime_error);
}

TEST_F(Transport, RequestsAreRecordedAsSent) {
  // The fields are compared as a list of pairs, so order, the repeated b and the empty c all
  // count. Decoding turns "a+" into "a " and "x%3Dy" into "x=y".
  Post("time/get", "b=1&a+=x%3Dy&b=1&c=");
  server.Mount("/editor/", [](const Request& request) { return Response{.body = request.method}; });
  EXPECT_EQ(client.Get("/editor/list").body, "GET");
  // Names are recorded without their leading slash, and API calls without "/api/" as well, so a
  // mounted page is listed beside them.
  EXPECT_EQ(server.RequestNames(), (Names{"time/get", "editor/list"}));
  EXPECT_EQ(server.Requests("time/get").at(0).fields, (Fields{{"b", "1"}, {"a ", "x=y"}, {"b", "1"}, {"c", ""}}));
}

TEST_F(Transport, FaultsTakeTheirTurnsAndActOnlyWhenTheySaySo) {
  account.SetGems(9);
  // Each case holds the fault, the status and body that the device sees, and the gems left. A
  // refill costs one gem, so the last number tells whether the server acted: 9 and 9 when it did
  // not, then 8 and 7 when it acted although the answer was lost or cut short. Status 0 means that
  // no answer came.
  const std::tuple<Fault, int, std::string, int> cases[] = {
      {Fault::Answer(429, "slow down"), 429, "slow down", 9},
      {Fault::DropBefore(), 0, "", 9},
      {Fault::DropAfter(), 0, "", 8},
      {Fault::Garble(), 200, "{\"poi", 7},
  };
  // All faults are queued before the first request. Each request then uses up one of them in the
  // order of injection, and the pattern with the star matches the refill.
  for (const auto& planned : cases) server.Inject("user/stamina/*", std::get<Fault>(planned));
  for (const auto& [fault, status, body, gems] : cases) {
    const Reply reply = client.Try("user/stamina/add", "usePoint=1");
    EXPECT_EQ(std::tuple(reply.status, reply.body, account.State().gems), std::tuple(status, body, gems));
  }
  // The fifth request finds the queue empty and acts normally: 7 - 1 = 6.
  EXPECT_EQ(Post("user/stamina/add", "usePoint=1")["point"], 6);
}

TEST_F(Transport, AStalledRequestActsWhenReleasedButNotWhenTheServerStops) {
  account.SetGems(2);
  std::future<Reply> released = StalledRefill();
  // Another request is answered during the stall, and the balance is still 2, so the held refill
  // has not acted yet.
  EXPECT_EQ(Post("user/status")["coin"], 2);
  // Clearing the faults releases the held request, which now goes on to act and takes the balance
  // from 2 to 1.
  server.ClearFaults();
  EXPECT_EQ(released.get().status, 200);

  std::future<Reply> dropped = StalledRefill();
  // Stopping while a request is held drops it without an answer, and its gem is not taken: after
  // the restart the balance is still 1.
  server.Stop();
  EXPECT_EQ(dropped.get().status, 0);
  EXPECT_EQ(StatusOf("user/status"), 0);
  server.Start();
  EXPECT_EQ(Post("user/status")["coin"], 1);
}

TEST_F(Transport, ARepeatedRequestKeyGetsTheFirstAnswer) {
  account.SetGems(9);
  httplib::Client device(server.Origin());
  // Sends one refill and returns its body, or an empty string when no answer came. An empty key
  // sends no key header at all, which is the case of a device that does not ask for protection
  // against repeats.
  const auto refill = [&](const std::string& key, const std::string& token) {
    httplib::Headers headers{{"X-USER-TOKEN", token}};
    if (!key.empty()) headers.emplace("X-REQUEST-KEY", key);
    const auto reply = device.Post("/api/user/stamina/add", headers, "usePoint=1", "application/x-www-form-urlencoded");
    return reply ? reply->body : "";
  };
  const std::string first = refill("k1", account.token);
  EXPECT_EQ(refill("k1", account.token), first);
  // Two requests with k1 cost one gem, 9 - 1 = 8. A new key and a missing key each act again,
  // which leaves 6.
  EXPECT_EQ(account.State().gems, 8);
  refill("k2", account.token);
  refill("", account.token);
  EXPECT_EQ(account.State().gems, 6);
  // Another player's key is another action, and a refusal is not kept.
  AccountEditor other = server.CreateAccount();
  // The second account uses k1 as well but has nothing to pay with. Had it been given the first
  // account's answer, there would be no error here; had the refusal been kept, the retry below
  // would fail too.
  EXPECT_THAT(refill("k1", other.token), testing::HasSubstr("errors"));
  other.SetGems(1);
  EXPECT_EQ(refill("k1", other.token).find("errors"), std::string::npos);
  EXPECT_EQ(other.State().gems, 0);
}

// The answers are kept in the database, sealed, so that a repeat after a restart acts once and no token lies in the
// clear.
TEST(KeptAnswers, OutliveARestartOfTheServerAndHoldNoTokenInTheClear) {
  // Declared before both servers, and so destroyed after them.
  const ScratchFolder data;
  // Every request carries the same key k1, so the registration and the refill are told apart by
  // something other than the key.
  const auto post = [](LocalServer& server, const std::string& endpoint, const std::string& body,
                       const std::string& token) {
    httplib::Client device(server.Origin());
    const auto reply = device.Post("/api/" + endpoint, {{"X-USER-TOKEN", token}, {"X-REQUEST-KEY", "k1"}}, body,
                                   "application/x-www-form-urlencoded");
    return reply ? reply->body : "";
  };
  // These outlive the block, whose end shuts down the first server; the second has to give the
  // same answers.
  std::string registered;
  std::string refilled;
  int account = 0;
  {
    LocalServer server({.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
    registered = post(server, "user/register", "deviceID=abc&platform=android&lang=ja", "");
    const std::string token = Json::parse(registered)["userToken"];
    server.NewestAccount().SetGems(3);
    refilled = post(server, "user/stamina/add", "usePoint=1", token);
    account = server.NewestAccount().State().id;
    std::string bytes;
    // SQLite may hold recent commits in the write-ahead log until a checkpoint, so with the server
    // still running both files have to be searched.
    for (const char* file : {"/accounts.sqlite", "/accounts.sqlite-wal"}) {
      std::ifstream stream(data.path + file, std::ios::binary);
      bytes.append(std::istreambuf_iterator<char>(stream), {});
    }
    // Finding the table's own definition proves that the bytes read are those of the database,
    // without which the missing token below would mean nothing.
    EXPECT_THAT(bytes, testing::HasSubstr("CREATE TABLE answers"));
    EXPECT_EQ(bytes.find(token), std::string::npos);
  }
  LocalServer server({.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
  // The whole body is equal, including the userToken in it, so the device keeps its account after
  // the restart.
  EXPECT_EQ(post(server, "user/register", "deviceID=abc&platform=android&lang=ja", ""), registered);
  const std::string token = Json::parse(registered)["userToken"];
  EXPECT_EQ(post(server, "user/stamina/add", "usePoint=1", token), refilled);
  EXPECT_EQ(server.NewestAccount().State().id, account);
  // 3 - 1 = 2. Had the repeat acted again, 1 would be left.
  EXPECT_EQ(server.NewestAccount().State().gems, 2);
  // Sealed with the token: another token with the same key is another action.
  EXPECT_THAT(post(server, "user/stamina/add", "usePoint=1", "someone else"), testing::HasSubstr("unknown token"));
}

TEST_F(Transport, TheAuthoringServerRefusesAPageFromElsewhere) {
  httplib::Client browser(server.Origin());
  // Returns the status for a page from the given origin, or 0 without an answer. An empty origin
  // leaves the header out, as programs other than browsers do.
  const auto status = [&](const std::string& origin) {
    httplib::Headers headers;
    if (!origin.empty()) headers.emplace("Origin", origin);
    const auto reply = browser.Post("/authoring/save.php", headers, "filename=x", "application/x-www-form-urlencoded");
    return reply ? reply->status : 0;
  };
  EXPECT_EQ(status("http://evil.example"), 403);
  // Browsers send the word null for a page whose origin they keep to themselves, such as a
  // sandboxed frame.
  EXPECT_EQ(status("null"), 403);
  // Just the refusal for the origin is ruled out: "filename=x" need not be a complete save, so
  // other statuses are fine.
  EXPECT_NE(status(server.Origin()), 403);
  EXPECT_NE(status(""), 403);
}

// Seconds until the server closes a connection that sent `bytes` and then nothing, or then `trickle` a byte at a time,
// one every 300 ms.
double SecondsUntilClosed(int port, const std::string& bytes, std::string_view trickle = "") {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0) return -1;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  const auto start = std::chrono::steady_clock::now();
  // Without MSG_NOSIGNAL a write to a connection that the server has closed would end the whole
  // test program with SIGPIPE.
  if (!bytes.empty()) send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  char answer[512];
  for (const char byte : trickle) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // With MSG_DONTWAIT an open and silent connection gives -1. Zero means closed and more means
    // an answer, and both end the trickle.
    if (send(socket, &byte, 1, MSG_NOSIGNAL) < 0 || recv(socket, answer, sizeof answer, MSG_DONTWAIT) >= 0) break;
  }
  // Reads any answer away and then blocks until the server closes, which is the moment being
  // timed.
  while (recv(socket, answer, sizeof answer, 0) > 0) {
  }
  close(socket);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(TransportLimits, AnIdleOrHalfSentConnectionIsClosed) {
  LocalServer server({.contentFolder = ORCHARD_SERVER_FIXTURE, .idleSeconds = 1});
  const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
  const std::string host = "Host: " + server.Origin().substr(std::string_view("http://").size()) + "\r\n";
  // Three ways to fall silent: nothing sent, 2 of 10 announced body bytes, and a head that breaks
  // off inside a header name.
  for (const std::string& bytes :
       {std::string(), "POST /api/time/get HTTP/1.1\r\n" + host + "Content-Length: 10\r\n\r\nab",
        std::string("POST /api/time/get HTTP/1.1\r\nHo")}) {
    const double seconds = SecondsUntilClosed(port, bytes);
    // The lower bound shows that the server waited for its limit of one second and did not hang up
    // at once.
    EXPECT_GT(seconds, 0.5) << bytes;
    EXPECT_LT(seconds, 5) << bytes;
  }
  // A byte now and then does not keep a request open past the limit, nor the wait for the next one.
  const std::string head = "POST /api/time/get HTTP/1.1\r\n" + host;
  // Thirty bytes at 300 ms take 9 seconds, so closing within 5 shows that a new byte does not
  // restart the limit.
  EXPECT_LT(SecondsUntilClosed(port, head + "Content-Length: 100\r\n\r\n", std::string(30, 'a')), 5);
  // Here the trickle falls within the head, which never gets its blank line.
  EXPECT_LT(SecondsUntilClosed(port, head, std::string(30, 'a')), 5);
}

// What the server sends to a head that comes a header line at a time, one every 300 ms, and the seconds until it
// closes the connection; -1 when it is still open after `lines` lines and five more seconds.
std::pair<std::string, double> LinesUntilClosed(int port, const std::string& first, int lines) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0) return {"", -1};
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {"", -1};
  const auto start = std::chrono::steady_clock::now();
  send(socket, first.data(), first.size(), MSG_NOSIGNAL);
  std::string answer;
  bool closed = false;
  // Appends what has arrived and notes whether the connection has ended. The last recv decides: 0
  // is an orderly close, while EAGAIN or EWOULDBLOCK means that nothing more is there for now.
  const auto collect = [&](int flags) {
    char buffer[512];
    ssize_t got = 0;
    while ((got = recv(socket, buffer, sizeof buffer, flags)) > 0) answer.append(buffer, got);
    closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
  };
  constexpr std::string_view kLine = "X-Line: a\r\n";
  for (int i = 0; i < lines && !closed; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    collect(MSG_DONTWAIT);
    if (!closed) send(socket, kLine.data(), kLine.size(), MSG_NOSIGNAL);
  }
  if (!closed) {
    // The timeout makes the blocking recv fail with EAGAIN after five silent seconds, so closed
    // stays false and the caller gets -1 instead of hanging.
    const timeval wait{.tv_sec = 5};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    collect(0);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(socket);
  return {answer, closed ? seconds : -1};
}

TEST(TransportLimits, AHeadThatTricklesInIsRefusedOnceAndClosed) {
  LocalServer server({.contentFolder = ORCHARD_SERVER_FIXTURE, .idleSeconds = 1});
  const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
  const std::string host = "Host: " + server.Origin().substr(std::string_view("http://").size()) + "\r\n";
  // Twelve lines would take 3.6 seconds: the limit falls after the third, and the rest are never read.
  const auto [answer, seconds] = LinesUntilClosed(port, "POST /api/time/get HTTP/1.1\r\n" + host, 12);
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 400")) << answer;
  EXPECT_THAT(answer, testing::HasSubstr("Connection: close"));
  // The search starts at position 1, past the first status line, so a hit would be a second
  // answer.
  EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;
  EXPECT_GT(seconds, 0.9);
  EXPECT_LT(seconds, 3.4);
  // The refusal concerns one connection; the server goes on answering others.
  EXPECT_EQ(Client(server.Origin()).Try("time/get").status, 200);
}

TEST(TransportLimits, TransferCodesAreStoredAsSaltedHashes) {
  ScratchFolder data;
  std::string code;
  {
    // The block shuts the server down before the file is read. SQLite moves the log into the main
    // file when the last connection closes, so that one file is enough here.
    LocalServer server({.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
    Client device(server.Origin());
    const Json registered = device.Post("user/register", "deviceID=abc&platform=android");
    code = registered["transferCode"];
    device.token = registered["userToken"];
    device.Post("transfer/password/save", "password=apple123");
  }
  std::ostringstream stored;
  stored << std::ifstream(data.path + "/accounts.sqlite", std::ios::binary).rdbuf();
  EXPECT_EQ(stored.str().find(code), std::string::npos);

  // A new server knows just what is on disk, so the code has to be matched against its stored
  // hash.
  LocalServer again({.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
  Client other(again.Origin());
  EXPECT_EQ(other.Try("transfer/do", "transferCode=" + code + "&password=apple123&platform=android").status, 200);
}

// A database of a version that kept the codes themselves.
TEST(TransportLimits, CodesKeptInTheClearAreHashedAndStillWork) {
  ScratchFolder data;
  {
    LocalServer server({.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
    Client device(server.Origin());
    device.token = device.Post("user/register", "deviceID=abc&platform=android")["userToken"];
    device.Post("transfer/password/save", "password=apple123");
  }
  const std::string file = data.path + "/accounts.sqlite";
  // Puts a plain code in both places that hold one, the column and the JSON state, while no server
  // has the file open.
  Database(file).Run(
      "UPDATE accounts SET code = 'K7Q2M9X4PA', state = json_set(state, '$.transferCode', 'K7Q2M9X4PA')");

  // The conversion happens when a server opens the folder, before any request.
  LocalServer again({.contentFolder = ORCHARD_SERVER_FIXTURE, .dataFolder = data.path});
  // Joining both columns into one string lets a single search cover them.
  const Database::Row row = Database(file).Run("SELECT code || state FROM accounts");
  // An assertion rather than an expectation, since the next line reads row[0].
  ASSERT_EQ(row.size(), 1);
  EXPECT_EQ(row[0].find("K7Q2M9X4PA"), std::string::npos);
  Client other(again.Origin());
  EXPECT_EQ(other.Try("transfer/do", "transferCode=K7Q2M9X4PA&password=apple123&platform=android").status, 200);
}

}  // namespace
}  // namespace orchard::server
