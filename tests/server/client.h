// A device that talks to the server over real HTTP, and the fixture that most server tests share.
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "server/local_server.h"

namespace httplib {
class Client;
}

namespace orchard::server {

using Json = nlohmann::json;
using Names = std::vector<std::string>;

struct Reply {
  int status = 0;  // 0: the connection failed
  std::string body;
  std::string contentLength;  // empty when the answer came in chunks

  Json Parsed() const { return Json::parse(body); }
};

class Client {
 public:
  explicit Client(const std::string& origin, std::string token = "");
  Client(Client&&) noexcept;
  Client& operator=(Client&&) noexcept;
  ~Client();

  // A body that begins with "{" goes as JSON, any other as a form.
  Reply Try(const std::string& endpoint, const std::string& body = "");
  // Throws unless the answer is 200.
  Json Post(const std::string& endpoint, const std::string& body = "");
  Reply Get(const std::string& path);

  std::string token;
  // Sent with every call, as a front before the server would add them.
  std::vector<std::pair<std::string, std::string>> headers;

 private:
  std::unique_ptr<httplib::Client> http_;
};

// One key of every object of a list.
Json Column(const Json& list, const std::string& key);
// The object of a list whose key has that value.
Json Row(const Json& list, const std::string& key, const Json& value);

// The raw answer to `bytes` sent on one connection, or what came before the server fell silent for five seconds.
std::string Exchange(const LocalServer& server, const std::string& bytes);

// A folder that is deleted with this object.
struct ScratchFolder {
  ScratchFolder();
  ~ScratchFolder();

  std::string path;
};

// The small catalogue of fixture/, a clock that stands at noon, and one fresh account.
class ServerTest : public testing::Test {
 protected:
  ServerTest();

  Json Post(const std::string& endpoint, const std::string& body = "") { return client.Post(endpoint, body); }
  int StatusOf(const std::string& endpoint, const std::string& body = "") { return client.Try(endpoint, body).status; }
  // Receives every waiting present.
  void EmptyTheBox();

  LocalServer server{{.contentFolder = ORCHARD_SERVER_FIXTURE}};
  AccountEditor account;
  Client client;
};

}  // namespace orchard::server
