// orchard-server: serves the game on loopback until it is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "server/local_server.h"

namespace {

constexpr int kDefaultPort = 8471;

// XDG_DATA_HOME counts only when it isn't empty: "/data" gives "/data/orchard-letters-server".
// Otherwise the folder is under ".local/share" in HOME, or in the working directory when HOME is
// unset.
std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  return (data && *data ? data : std::string(home ? home : ".") + "/.local/share") + "/orchard-letters-server";
}

void Serve(const orchard::server::ServerOptions& options) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // before the server's threads inherit the mask

  const orchard::server::LocalServer server(options);
  std::puts(server.BaseUrl().c_str());
  // Output to a pipe is buffered, so without the flush a program waiting for the address would not
  // see it.
  std::fflush(stdout);
  int received = 0;
  // A signal that came during start-up is still pending and ends the wait at once. Returning
  // normally lets the destructor stop the server.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  // Requests are not kept, as the list would grow for as long as the program runs.
  orchard::server::ServerOptions options{
      .dataFolder = DefaultDataFolder(), .port = kDefaultPort, .keepRequests = false, .seed = std::random_device()()};
  CLI::App app("The local game server of Orchard Letters. Its first line of output is its base URL.");
  // Must come before the options are added, since each takes over the defaults in force at that
  // moment.
  app.option_defaults()->always_capture_default();
  app.add_option("--port", options.port, "Loopback port; 0 picks a free one")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataFolder, "Folder of the accounts");
  app.add_option("--content", options.contentFolder, "Folder of the built content");
  app.add_option("--log-requests", options.requestLog, "File that gets one line per request, secrets masked");
  app.add_option("--public-url", options.publicUrl,
                 "What the addresses of the downloadable files begin with, such as https://example.org behind a TLS "
                 "front; by default the scheme and host that each client called");
  // Returns from main on a bad argument or on "--help", so nothing is served then.
  CLI11_PARSE(app, argc, argv);
  Serve(options);
} catch (const std::exception& error) {
  std::fprintf(stderr, "orchard-server: %s\n", error.what());
  return 1;
}
