/*
 * Runs the built server as a process of its own and checks what shows only from outside: purchases
 * survive a SIGKILL, secrets stay out of the files in the data folder, and a connection beyond the
 * memory limit is answered with 503. Program starts the server through a shell and reads first its
 * pid and then its base URL from one pipe, so the two reads must keep that order. The tests then
 * reach the server through Client or through the bare sockets of Idle.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "client.h"
#include "server/base/files.h"

namespace orchard::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The real program, killed without warning when this object goes.
class Program {
 public:
  // With `memoryKB`, the program may map no more than that.
  explicit Program(const std::string& folder, long memoryKB = 0)
      : output_(Start((memoryKB ? "ulimit -v " + std::to_string(memoryKB) + "; " : std::string()) +
                      "echo $$; exec '" ORCHARD_SERVER_PROGRAM "' --port 0 --content '" ORCHARD_SERVER_FIXTURE
                      "' --data-dir " +
                      folder + " --log-requests " + folder + "/requests.log")),
        process_(std::stoi(ReadLine())) {
    // Cutting at the last "/api/" also drops the line break that fgets keeps, so origin ends with
    // the port number, as Port() needs.
    const std::string baseUrl = ReadLine();
    origin = baseUrl.substr(0, baseUrl.rfind("/api/"));
  }
  // The kill comes first because pclose waits for the process to end.
  ~Program() {
    Kill();
    pclose(output_);
  }

  // The shell prints its own pid and then becomes the server by exec, so the signal hits the
  // server itself. A second call still finds the same process, which keeps its pid until pclose
  // collects it.
  void Kill() const { kill(process_, SIGKILL); }
  // What it has mapped now.
  long MappedKB() const {
    std::ifstream status("/proc/" + std::to_string(process_) + "/status");
    // stol skips the blanks after the label and stops before "kB", which is also the unit of
    // ulimit -v, so the value fits memoryKB as it is.
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmSize:")) return std::stol(line.substr(7));
    }
    return 0;
  }
  int Port() const { return std::stoi(origin.substr(origin.rfind(':') + 1)); }

  std::string origin;

 private:
  static std::FILE* Start(const std::string& command) {
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("the server cannot be started");
    return output;
  }
  std::string ReadLine() {
    std::array<char, 256> line{};
    if (!std::fgets(line.data(), line.size(), output_)) throw std::runtime_error("the server printed nothing");
    return line.data();
  }

  // Must stay above process_: members are initialised in the order of declaration, and process_ is
  // read from this pipe.
  std::FILE* output_;
  pid_t process_;
};

TEST(ServerProgram, AKillLosesNothingAndNoSecretIsOnDisk) {
  const ScratchFolder folder;
  std::optional<Program> program(folder.path);
  Client device(program->origin);
  device.token = device.Post("user/register", "deviceID=abc&platform=android")["userToken"];
  device.Post("transfer/password/save", "password=apple123&lang=en");
  device.Try("user/check/memo/add", "memo=apple123&id=1");
  device.Try("user/check/finish",
             R"({"lang":"en","answerA":[4,3],"answerB":[],"answerC":[],"answerD":[],"resumeCount":1})");
  for (int i = 0; i < 20; ++i) {
    device.Post("user/present/use",
                "presentID=" + device.Post("user/present/add", "presentID=gems_10")["presentID"].get<std::string>());
  }

  std::atomic<int> bought = 0;
  std::thread buyer([&] {
    while (device.Try("user/missionpoint/add", "usePoint=1&storyID=main_story_common").status == 200) ++bought;
  });
  while (bought < 10) std::this_thread::yield();
  program->Kill();
  buyer.join();

  program.emplace(folder.path);
  Json status = Client(program->origin, device.token).Post("user/status");
  // Twenty presents of 10 gave 200 coins, and a purchase takes one. The kill can fall between a
  // commit and its answer, so spent may exceed bought but not fall below it: with 12 answered, 13
  // spent passes, while 11 would mean a lost purchase.
  const int spent = 200 - status["coin"].get<int>();
  EXPECT_GE(spent, bought);
  // The coin and its points must have been saved together: 13 coins spent mean 1300 points.
  EXPECT_EQ(status["scenarioStatus"][1]["currentMissionPoint"], spent * 100);

  const std::string log = ReadFile(folder.path + "/requests.log");
  EXPECT_THAT(log, HasSubstr("/api/transfer/password/save password=***&lang=en\n"));
  // A stress check's answers and memos are the player's own.
  EXPECT_THAT(log, HasSubstr("/api/user/check/memo/add memo=***&id=1\n"));
  EXPECT_THAT(log, AllOf(HasSubstr("/api/user/check/finish\n"), Not(HasSubstr("answerA"))));
  for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
    EXPECT_THAT(ReadFile(file.path()), Not(testing::AnyOf(HasSubstr("apple123"), HasSubstr(device.token)))) << file;
  }
}

// A connection that waits for its request, or the start of the answer that refuses it at once.
struct Idle {
  explicit Idle(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // An accepted connection hears nothing until it sends a request, so recv gives up after 300
    // ms.
    const timeval wait{.tv_usec = 300'000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    char buffer[64];
    const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    // Bytes are the start of a refusal, 0 is an orderly close, and a negative result, such as the
    // timeout, leaves the answer empty.
    answer = got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : got == 0 ? "closed" : "";
  }
  // A copy would close the same descriptor twice. This rules out moves as well, hence the
  // unique_ptr in the test's vector.
  Idle(const Idle&) = delete;
  ~Idle() { close(socket); }

  int socket;
  std::string answer;  // empty while the connection waits
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORCHARD_MAPS_ITS_SHADOW 1
#endif
#endif

TEST(ServerProgram, AConnectionThatGetsNoThreadIsRefusedAndTheServerGoesOn) {
#ifdef ORCHARD_MAPS_ITS_SHADOW
  GTEST_SKIP() << "the address sanitizer cannot run under a limit of mapped memory";
#endif
  const ScratchFolder folder;
  long mapped = 0;
  {
    // Ends with its block, so that the limited program does not share the folder with it.
    const Program measured(folder.path);
    Client(measured.origin).Post("time/get");
    mapped = measured.MappedKB();
  }
  // Room for a few threads beside what the program maps once it has answered.
  const Program program(folder.path, mapped + 48L * 1024);
  std::vector<std::unique_ptr<Idle>> waiting;
  std::string refusal;
  // Earlier connections stay open in the vector and keep their threads busy, until there is no
  // room for another.
  while (waiting.size() < 100 && refusal.empty()) {
    waiting.push_back(std::make_unique<Idle>(program.Port()));
    refusal = waiting.back()->answer;
  }
  EXPECT_THAT(refusal, testing::StartsWith("HTTP/1.1 503")) << waiting.size() << " connections";
  waiting.clear();
  // The threads of the closed connections end on their own time, and until then there may still be no room.
  int status = 0;
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       status != 200 && std::chrono::steady_clock::now() < until;) {
    status = Client(program.origin).Try("time/get").status;
    if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace orchard::server
