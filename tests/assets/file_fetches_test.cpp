/*
 * Fetches a letter from a local HTTP server through FileManager and checks when the copy on the
 * device answers instead. The fixture mounts one handler under /files/, runs each fetch as a
 * routine on a new component and advances the game until its task is done. The server's request
 * count and the reported percentages then tell a download, a kept copy and a refusal apart.
 */
#include "assets/files/file_manager.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "server/local_server.h"
#include "support/scene_test.h"

namespace orchard {
namespace {

class FileFetches : public SceneTest {
 protected:
  FileFetches() {
    server.Mount("/files/", [](const server::Request&) { return server::Response{.body = "Dear Ren"}; });
  }
  void Run(Routine<> fetch) {
    const Task task = screen.Add<Component>().Start(std::move(fetch));
    game.Until([&] { return task.Done(); });
  }
  std::string Load(bool cache) {
    std::string body;
    // Capturing body by reference works because Run returns only after the task is done.
    Run(FileManager::LoadFile(url, [&](const std::string&, const HttpResponse& fetch) { body = fetch.body; }, cache));
    return body;
  }

  server::LocalServer server;
  // Must stay below server, since members are initialised in declaration order and this one calls
  // it.
  const std::string url = server.Origin() + "/files/letter.txt";
};

TEST_F(FileFetches, AKeptFileIsReadFromTheDeviceUntilItIsRemoved) {
  for (const bool cache : {false, true, true}) EXPECT_EQ(Load(cache), "Dear Ren");
  // The uncached load and the first cached one each reach the server; the third load reads the
  // kept file.
  EXPECT_EQ(server.Requests("files/*").size(), 2);

  // Neither an empty name nor the parent folder may take the kept letter with it.
  for (const char* folder : {"", ".."}) FileManager::RemoveFileCache(folder);
  EXPECT_TRUE(FileManager::FileExists(url));
  FileManager::RemoveFileCache(url);
  EXPECT_FALSE(FileManager::FileExists(url));
}

TEST_F(FileFetches, ARefusalFinishesBelowAHundredAndIsNotKept) {
  server.Inject("files/*", server::Fault::Answer(503, "busy"));
  std::vector<int> endings;
  const auto note = [&](const std::string&, int percent, bool finished) {
    if (finished) endings.push_back(percent);
  };
  // Three attempts give two endings: the refused one below 100, the download at 100, and none from
  // the last, which finds the file kept.
  for (int attempt = 0; attempt < 3; ++attempt) Run(FileManager::LoadURL(url, note, true));
  EXPECT_THAT(endings, testing::ElementsAre(testing::Lt(100), 100));
  EXPECT_EQ(files::Read(folders::Data() + "/letter.txt"), "Dear Ren");
}

}  // namespace
}  // namespace orchard
