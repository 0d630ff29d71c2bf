/*
 * Sends the tests' HTTP requests and prepares the server they talk to. Try and Get turn any
 * outcome into a Reply, with status 0 for a failed connection, while Post builds on Try and throws
 * unless the status is 200. Exchange goes round the HTTP library and writes raw bytes to a socket,
 * for requests the library would not send as given.
 */
#include "client.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

namespace orchard::server {
namespace {

Reply ReplyOf(const httplib::Result& result) {
  if (!result) return {};
  return {result->status, result->body, result->get_header_value("Content-Length")};
}

AccountEditor AccountAtNoon(LocalServer& server) {
  // The clock is set first, so that the account is created at that time.
  server.SetClock([] { return *ParseTime("2030-05-01 12:00:00"); });
  return server.CreateAccount();
}

}  // namespace

Client::Client(const std::string& origin, std::string token)
    : token(std::move(token)), http_(std::make_unique<httplib::Client>(origin)) {
  http_->set_keep_alive(true);
  http_->set_tcp_nodelay(true);
  // Paths go out as written, without further escaping.
  http_->set_url_encode(false);
  http_->set_read_timeout(60);
}

// Defaulted here because client.h only declares httplib::Client, and unique_ptr needs the full
// type to delete it.
Client::Client(Client&&) noexcept = default;
Client& Client::operator=(Client&&) noexcept = default;
Client::~Client() = default;

Reply Client::Try(const std::string& endpoint, const std::string& body) {
  const char* type = body.starts_with('{') ? "application/json" : "application/x-www-form-urlencoded";
  httplib::Headers sent = {{"X-USER-TOKEN", token}};
  // Headers is a multimap, so these are added beside X-USER-TOKEN and do not replace it.
  sent.insert(headers.begin(), headers.end());
  return ReplyOf(http_->Post("/api/" + endpoint, sent, body, type));
}

Json Client::Post(const std::string& endpoint, const std::string& body) {
  const Reply reply = Try(endpoint, body);
  if (reply.status == 200) return reply.Parsed();
  throw std::runtime_error(endpoint + " " + body + ": " + std::to_string(reply.status) + " " + reply.body);
}

Reply Client::Get(const std::string& path) { return ReplyOf(http_->Get(path)); }

Json Column(const Json& list, const std::string& key) {
  // Starts as an array so that an empty list gives [] and not null; at() throws when a row lacks
  // the key.
  Json column = Json::array();
  for (const Json& row : list) column.push_back(row.at(key));
  return column;
}

Json Row(const Json& list, const std::string& key, const Json& value) {
  for (const Json& row : list) {
    if (row.at(key) == value) return row;
  }
  throw std::runtime_error("no " + key + " " + value.dump() + " in " + list.dump());
}

std::string Exchange(const LocalServer& server, const std::string& bytes) {
  const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0) return "";
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The limit holds for each recv, so a connection that stays open ends the loop after five silent
  // seconds.
  const timeval wait{.tv_sec = 5};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string answer;
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    // MSG_NOSIGNAL makes a write to a closed connection an error instead of a SIGPIPE, which would
    // end the test program.
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char buffer[512];
    for (ssize_t got = 0; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
  }
  close(socket);
  return answer;
}

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "orchard-server-XXXXXX") {
  // mkdtemp replaces the six X in place, so path then holds the real name.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path); }

// The server is declared before account and client, so it exists when they are made from it.
ServerTest::ServerTest() : account(AccountAtNoon(server)), client(server.Origin(), account.token) {}

void ServerTest::EmptyTheBox() {
  for (const Json& id : Column(Post("user/present/get")["presents"], "presentID")) {
    Post("user/present/use", "presentID=" + id.get<std::string>());
  }
}

}  // namespace orchard::server
