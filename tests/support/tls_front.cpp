/*
 * Makes a throwaway authority and server certificate with the openssl command, then serves HTTPS
 * on loopback and hands each request to the plain server behind through PassOn. The files must
 * exist before Server is constructed, since its SSLServer is given their paths there.
 */
#include "support/tls_front.h"

#include <httplib.h>

#include <cstdlib>
#include <stdexcept>

#include "support/pass_on.h"

namespace orchard {
namespace {

// The steps build on each other: the authority signs itself, the server makes a key and a signing
// request, and the authority signs that request. The address also goes into subjectAltName,
// because current TLS clients match an IP address there and not in the CN.
void MakeCertificates(const ScratchFolder& folder) {
  // std::system starts a new shell for each step, so each one has to change folder again.
  const std::string in = "cd '" + folder.Path() + "' && ";
  const std::string steps[] = {
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=Orchard-Test-Authority -keyout authority.key "
      "-out authority.pem",
      "openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key -out server.csr",
      "printf 'subjectAltName=IP:127.0.0.1\\n' > names.ext && openssl x509 -req -in server.csr -CA authority.pem "
      "-CAkey authority.key -CAcreateserial -days 2 -extfile names.ext -out server.pem",
  };
  for (const std::string& step : steps) {
    std::string command = in;
    command += step;
    command += " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed: " + step);
  }
}

}  // namespace

struct TlsFront::Server {
  Server(const ScratchFolder& folder, std::string behind)
      : https((folder / "server.pem").c_str(), (folder / "server.key").c_str()), origin(std::move(behind)) {}

  httplib::SSLServer https;
  std::string origin;
  // Last, so that it starts once the rest is there and stops before the rest goes.
  Serving serving{https,
                  [this](const httplib::Request& in, httplib::Response& out) {
                    // PassOn leaves `out` untouched when it fails, so this 502 goes out without a
                    // body.
                    if (!PassOn(origin, in, out)) out.status = 502;
                  },
                  "the front"};
};

TlsFront::TlsFront(const std::string& origin) {
  MakeCertificates(folder_);
  server_ = std::make_unique<Server>(folder_, origin);
}

TlsFront::~TlsFront() = default;

std::string TlsFront::Origin() const { return "https://127.0.0.1:" + std::to_string(server_->serving.Port()); }

}  // namespace orchard
