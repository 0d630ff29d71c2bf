#include <future>
#include <thread>

#include "client.h"

namespace orchard::server {
namespace {

class Transport : public ServerTest {
 protected:
  // Returns once the server holds the request.
  std::future<Reply> StalledRefill() {
    server.ClearRequests();
    server.Inject("user/stamina/add", Fault::Stall());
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
  const std::string url = list["assets"][0]["fileURL"];
  // Without a length the device cannot tell a slow download from a stalled one.
  const Reply download = client.Get(url.substr(server.Origin().size()));
  EXPECT_EQ(std::tuple(download.body, download.contentLength), std::tuple("japanese banner", "15"));
  EXPECT_EQ(Column(Post("asset/get", "lang=fr")["assets"], "fileSize"), Json({14, 13}));
  EXPECT_EQ(Post("asset/get", "lang=ja&timestamp=" + UrlEncode(list["timestamp"].get<std::string>()))["assets"].size(),
            0);

  for (const char* path :
       {"../catalogue/rest.json", "%2e%2e/catalogue/rest.json", "/etc/passwd", "ja", "bg01_android%00"}) {
    EXPECT_EQ(client.Get(std::string("/assets/") + path).status, 404) << path;
  }
}

TEST_F(Transport, FilesAreOfferedAtTheAddressThatTheClientCalled) {
  const auto firstAddress = [&](const std::vector<std::pair<std::string, std::string>>& headers) {
    client.headers = headers;
    const std::string url = Post("asset/get", "lang=ja")["assets"][0]["fileURL"];
    return url.substr(0, url.find("/assets/"));
  };
  EXPECT_EQ(firstAddress({}), server.Origin());
  EXPECT_EQ(firstAddress({{"X-Forwarded-Proto", "https"}, {"Host", "example.org"}}), "https://example.org");
  EXPECT_EQ(firstAddress({{"X-Forwarded-Proto", "https, http"}, {"X-Forwarded-Host", "play.example.org:8443"}}),
            "https://play.example.org:8443");
  EXPECT_EQ(firstAddress({{"X-Forwarded-Proto", "gopher"}, {"Host", "[::1]:8471"}}), "http://[::1]:8471");
  for (const char* host : {"example.org/evil?", "example.org@other", "a b", ""}) {
    EXPECT_EQ(firstAddress({{"Host", host}}), server.Origin()) << host;
  }

  LocalServer behindFront({.contentFolder = ORCHARD_SERVER_FIXTURE, .publicUrl = "https://example.org/game/"});
  Client front(behindFront.Origin(), behindFront.CreateAccount().token);
  const std::string url = front.Post("asset/get", "lang=ja")["assets"][0]["fileURL"];
  EXPECT_TRUE(url.starts_with("https://example.org/game/assets/")) << url;
  EXPECT_THROW(LocalServer({.contentFolder = ORCHARD_SERVER_FIXTURE, .publicUrl = "ftp://example.org"}),
               std::runtime_error);
}

TEST_F(Transport, RequestsAreRecordedAsSent) {
  Post("time/get", "b=1&a+=x%3Dy&b=1&c=");
  server.Mount("/editor/", [](const Request& request) { return Response{.body = request.method}; });
  EXPECT_EQ(client.Get("/editor/list").body, "GET");
  EXPECT_EQ(server.RequestNames(), (Names{"time/get", "editor/list"}));
  EXPECT_EQ(server.Requests("time/get").at(0).fields, (Fields{{"b", "1"}, {"a ", "x=y"}, {"b", "1"}, {"c", ""}}));
}

TEST_F(Transport, FaultsTakeTheirTurnsAndActOnlyWhenTheySaySo) {
  account.SetGems(9);
  const std::tuple<Fault, int, std::string, int> cases[] = {
      {Fault::Answer(429, "slow down"), 429, "slow down", 9},
      {Fault::DropBefore(), 0, "", 9},
      {Fault::DropAfter(), 0, "", 8},
      {Fault::Garble(), 200, "{\"poi", 7},
  };
  for (const auto& planned : cases) server.Inject("user/stamina/*", std::get<Fault>(planned));
  for (const auto& [fault, status, body, gems] : cases) {
    const Reply reply = client.Try("user/stamina/add", "usePoint=1");
    EXPECT_EQ(std::tuple(reply.status, reply.body, account.State().gems), std::tuple(status, body, gems));
  }
  EXPECT_EQ(Post("user/stamina/add", "usePoint=1")["point"], 6);
}

TEST_F(Transport, AStalledRequestActsWhenReleasedButNotWhenTheServerStops) {
  account.SetGems(2);
  std::future<Reply> released = StalledRefill();
  EXPECT_EQ(Post("user/status")["coin"], 2);
  server.ClearFaults();
  EXPECT_EQ(released.get().status, 200);

  std::future<Reply> dropped = StalledRefill();
  server.Stop();
  EXPECT_EQ(dropped.get().status, 0);
  EXPECT_EQ(StatusOf("user/status"), 0);
  server.Start();
  EXPECT_EQ(Post("user/status")["coin"], 1);
}

}  // namespace
}  // namespace orchard::server
