// A plain HTTP gateway before the server, as a phone's requests meet one on their way: it hands every request on and
// its answer back, except where a test spoils the answers to one path. The server has then acted, and what comes back
// is what a gateway in trouble sends: its own error page, in HTML or in JSON, under any status.
#pragma once

#include <memory>
#include <string>

namespace orchard {

class Gateway {
 public:
  // `origin`: "http://127.0.0.1:8080".
  explicit Gateway(std::string origin);
  ~Gateway();

  std::string BaseUrl() const;  // "http://127.0.0.1:8081/api/"

  // What a gateway's page is written in. None of them carries the server's own words ("errors").
  enum class Page {
    kHtml,
    kEmptyJson,    // {}
    kMessageJson,  // {"message": "Endpoint request timed out"}
    kErrorJson,    // {"error": "Service Unavailable"}
  };

  // The next `times` answers to `path` ("user/stamina/add"; -1 for all) are replaced by a gateway's page under
  // `status`, after the server has answered them.
  void SpoilWithPage(std::string path, int status, int times = 1, Page page = Page::kHtml);
  // How many answers to `path` were spoiled so far.
  int Spoiled(const std::string& path) const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace orchard
