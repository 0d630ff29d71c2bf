// Who is asking: a page whose name is rebound to the loopback address, and a page of another site that a browser sends
// from, are refused on every path, and nothing they send acts; the game and the tools, which call the server by its
// own name, are answered.
#include <httplib.h>

#include "client.h"

namespace orchard::server {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

class Callers : public ServerTest {
 protected:
  // "127.0.0.1:8471"
  std::string OwnHost() const { return server.Origin().substr(std::string_view("http://").size()); }
  std::string Port() const { return server.Origin().substr(server.Origin().rfind(':') + 1); }

  // Each path a page could reach, as it would send to it; the last two act.
  struct Path {
    std::string method;
    std::string path;
    std::string body;
  };
  static std::vector<Path> Paths() {
    return {{"GET", "/authoring/GetEventRegistrationList.php", ""},
            {"POST", "/authoring/GetResourcesFileName.php", ""},
            {"GET", "/authoring/preview/bg/sample.png", ""},
            {"GET", "/assets/bg01_android", ""},
            {"POST", "/prototype/Gacha", R"({"gacha_id":1,"times":1})"},
            {"POST", "/api/time/get", "lang=en"},
            {"GET", "/no/such/path", ""},
            {"GET", "/authoring/NewEventRegistrationCount.php", ""},
            {"POST", "/api/user/register", "deviceID=abc&platform=android"}};
  }

  Reply Send(const Path& path, const Headers& headers) {
    httplib::Client page(server.Origin());
    httplib::Headers sent(headers.begin(), headers.end());
    const httplib::Result result = path.method == "GET"
                                       ? page.Get(path.path, sent)
                                       : page.Post(path.path, sent, path.body, "application/x-www-form-urlencoded");
    return result ? Reply{result->status, result->body, ""} : Reply{};
  }

  // The next number that the tools would be given; takes it.
  std::string NextNumber() { return Send({"GET", "/authoring/NewEventRegistrationCount.php", ""}, {}).body; }
};

TEST_F(Callers, AnotherHostIsRefusedOnEveryPathAndNothingActs) {
  const int newest = server.NewestAccount().id;
  const std::string number = NextNumber();
  const std::string port = Port();
  for (const std::string& host :
       std::vector<std::string>{"evil.example:" + port, "evil.example", "127.0.0.1.evil.example:" + port,
                                "localhost.:" + port, "127.0.0.1:" + port + "@evil.example", "127.0.0.1",
                                "127.0.0.2:" + port, "[::2]:" + port, "127.0.0.1:" + port + "/x", "[::1"}) {
    for (const Path& path : Paths()) {
      const Reply reply = Send(path, {{"Host", host}});
      EXPECT_EQ(reply.status, 403) << host << " " << path.path;
      EXPECT_THAT(reply.body, testing::HasSubstr("foreign host")) << host << " " << path.path;
    }
  }
  EXPECT_EQ(server.NewestAccount().id, newest);
  EXPECT_EQ(NextNumber(), std::to_string(std::stoi(number) + 1));

  // Its own names, in any case, are answered.
  for (const std::string& host : {OwnHost(), "localhost:" + port, "[::1]:" + port, "LocalHost:" + port}) {
    EXPECT_EQ(Send({"POST", "/api/time/get", "lang=en"}, {{"Host", host}}).status, 200) << host;
  }
}

TEST_F(Callers, APageOfAnotherSiteIsRefusedOnEveryPath) {
  const int newest = server.NewestAccount().id;
  const std::string number = NextNumber();
  const Headers fromElsewhere[] = {
      {{"Sec-Fetch-Site", "cross-site"}},
      {{"Sec-Fetch-Site", "same-site"}},
      {{"Sec-Fetch-Site", "CROSS-SITE"}},
      // A picture on another site's page, in a browser that says nothing else.
      {{"Referer", "http://evil.example/page.html"}},
      {{"Referer", "https://evil.example/"}},
      {{"Referer", "http://127.0.0.1:" + std::to_string(std::stoi(Port()) + 1) + "/"}},
      {{"Referer", "http://" + OwnHost() + "@evil.example/"}},
      {{"Referer", "android-app://evil"}},
      {{"Origin", "http://evil.example"}},
      {{"Origin", "null"}},
      {{"Origin", server.Origin()}, {"Sec-Fetch-Site", "cross-site"}},
  };
  for (const Headers& headers : fromElsewhere) {
    for (const Path& path : Paths()) {
      EXPECT_EQ(Send(path, headers).status, 403) << headers[0].second << " " << path.path;
    }
  }
  // Two GETs of pictures on another site's page took two numbers.
  EXPECT_EQ(NextNumber(), std::to_string(std::stoi(number) + 1));
  EXPECT_EQ(server.NewestAccount().id, newest);

  // The server's own pages, and an address typed by hand, are answered.
  const Headers fromHere[] = {
      {{"Sec-Fetch-Site", "same-origin"}, {"Origin", server.Origin()}},
      {{"Sec-Fetch-Site", "none"}},
      {{"Referer", server.Origin() + "/authoring/preview/page.html"}},
      {{"Referer", "http://localhost:" + Port()}},
  };
  for (const Headers& headers : fromHere) {
    EXPECT_EQ(Send({"POST", "/api/time/get", "lang=en"}, headers).status, 200) << headers[0].second;
  }
}

TEST_F(Callers, TheNameOfAFrontIsTheServersOwnWhenItIsGiven) {
  LocalServer behindFront({.contentFolder = ORCHARD_SERVER_FIXTURE, .publicUrl = "https://play.example.org/game/"});
  Client front(behindFront.Origin(), behindFront.CreateAccount().token);
  const auto status = [&](const Headers& headers) {
    front.headers = headers;
    return front.Try("time/get").status;
  };
  for (const char* host : {"play.example.org", "play.example.org:443", "PLAY.example.org"}) {
    EXPECT_EQ(status({{"Host", host}, {"X-Forwarded-Proto", "https"}}), 200) << host;
  }
  EXPECT_EQ(status({{"Host", "play.example.org:8443"}}), 403);
  EXPECT_EQ(status({{"Host", "example.org"}}), 403);
  EXPECT_EQ(status({{"Origin", "https://play.example.org"}}), 200);
  EXPECT_EQ(status({{"Referer", "https://play.example.org:443/game/help.html"}}), 200);
  EXPECT_EQ(status({{"Origin", "http://play.example.org"}}), 403);

  // Without a public address, a front passes the server's own name on, and names itself in "X-Forwarded-Host".
  EXPECT_EQ(Client(server.Origin(), account.token).Try("time/get").status, 200);
  client.headers = {{"Host", "play.example.org"}};
  EXPECT_EQ(client.Try("time/get").status, 403);
}

TEST_F(Callers, AHostIsNamedOnceAndNamed) {
  const int newest = server.NewestAccount().id;
  const std::string own = "Host: " + OwnHost() + "\r\n";
  for (const std::string& lines :
       std::vector<std::string>{"", own + "Host: evil.example\r\n", "Host: evil.example\r\n" + own, "Host:\r\n",
                                own + "Origin: " + server.Origin() + "\r\nOrigin: http://evil.example\r\n",
                                own + "Sec-Fetch-Site: none\r\nSec-Fetch-Site: cross-site\r\n",
                                own + "Referer: " + server.Origin() + "/\r\nReferer: http://evil.example/\r\n"}) {
    const std::string answer =
        Exchange(server, "POST /api/user/register HTTP/1.1\r\n" + lines +
                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 29\r\n\r\n"
                             "deviceID=abc&platform=android");
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 400")) << lines;
  }
  EXPECT_EQ(server.NewestAccount().id, newest);
  EXPECT_THAT(
      Exchange(server, "POST /api/time/get HTTP/1.1\r\n" + own + "Content-Length: 0\r\nConnection: close\r\n\r\n"),
      testing::StartsWith("HTTP/1.1 200"));
}

}  // namespace
}  // namespace orchard::server
