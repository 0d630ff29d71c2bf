#include <csignal>
#include <filesystem>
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
  explicit Program(const std::string& folder)
      : output_(Start("echo $$; exec '" ORCHARD_SERVER_PROGRAM "' --port 0 --content '" ORCHARD_SERVER_FIXTURE
                      "' --data-dir " +
                      folder + " --log-requests " + folder + "/requests.log")),
        process_(std::stoi(ReadLine())) {
    const std::string baseUrl = ReadLine();
    origin = baseUrl.substr(0, baseUrl.rfind("/api/"));
  }
  ~Program() {
    Kill();
    pclose(output_);
  }

  void Kill() const { kill(process_, SIGKILL); }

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
  const int spent = 200 - status["coin"].get<int>();
  EXPECT_GE(spent, bought);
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

}  // namespace
}  // namespace orchard::server
