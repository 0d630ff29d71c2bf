// An HTTPS front before a plain server, with a certificate for 127.0.0.1 from an authority of its own that no system
// trusts. It hands each request on, with its headers, and hands back the answer.
#pragma once

#include <memory>
#include <string>

#include "support/scratch_folder.h"

namespace orchard {

class TlsFront {
 public:
  // `origin`: "http://127.0.0.1:8080".
  explicit TlsFront(const std::string& origin);
  ~TlsFront();

  std::string Origin() const;  // "https://127.0.0.1:8443"
  // The authority's certificate, in PEM.
  std::string AuthorityFile() const { return folder_ / "authority.pem"; }

 private:
  struct Server;
  ScratchFolder folder_;
  std::unique_ptr<Server> server_;
};

}  // namespace orchard
