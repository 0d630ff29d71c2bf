#include "engine/storage/folders.h"
#include "tools_test.h"

namespace orchard::tools {
namespace {

class Resources : public ToolsTest {
 protected:
  Resources() { TapEach({"ResourcesUpLoad"}); }

  void Upload(const std::string& path) {
    Fill("Path", path);
    TapEach({"Upload"});
  }
  // The names that the sync asked for.
  std::vector<std::string> Sync() {
    server.ClearRequests();
    TapEach({"Sync"});
    std::vector<std::string> names;
    for (const auto& request : Sent("DownloadResources")) names.push_back(request.Field("filename").value());
    return names;
  }
  static std::optional<std::string> Local(const std::string& name) { return files::Read(folders::Data() + "/" + name); }

  ScratchFolder work;
};

TEST_F(Resources, SyncFetchesOnlyWhatChanged) {
  for (const char* name : {"a.txt", "b.txt"}) files::Write(work / name, "first");
  Upload(work.Path());
  EXPECT_EQ(Sent("UpLoadFile")[1].fields, (server::Fields{{"file", "first"}, {"filename", "b.txt"}}));
  EXPECT_THAT(Sync(), ElementsAre("a.txt", "b.txt", "scenario/greeting.txt"));
  EXPECT_TRUE(Local("greeting.txt"));

  Sync();
  EXPECT_THAT(server.RequestNames(), ElementsAre(PathOf("GetResourcesCreateTime")));

  for (const std::string name : {"a.txt", "b.txt"}) {
    files::Write(work / name, "second");
    Upload(work / name);
    EXPECT_THAT(Sync(), ElementsAre(name));
    EXPECT_EQ(Local(name), "second");
  }
}

TEST_F(Resources, AFailedSyncStoresNothingAndIsMadeUpFor) {
  for (const char* endpoint :
       {"GetResourcesCreateTime", "GetResourcesFileName", "GetResourcesDate", "DownloadResources"}) {
    server.Inject(PathOf(endpoint), Fault::Answer(500));
    Sync();
    for (const char* file : {"greeting.txt", "GetResourcesCreateTime.dat", "GetResourcesDate.dat"})
      EXPECT_FALSE(Local(file)) << endpoint;
  }
  EXPECT_THAT(Sync(), ElementsAre("scenario/greeting.txt"));
}

TEST_F(Resources, HostileNamesStayInTheDataFolderAndSpareTheGamesFiles) {
  server.Inject(PathOf("GetResourcesFileName"),
                Fault::Answer(200, R"(["a/","..","a/.","x/GetResourcesDate.dat","Cache","../../out.txt"])"));
  server.Inject(PathOf("DownloadResources"), Fault::Answer(200, "bytes"), server::kAlways);
  EXPECT_THAT(Sync(), ElementsAre("../../out.txt"));
  EXPECT_EQ(Local("out.txt"), "bytes");
}

TEST_F(Resources, ATransferShowsItsProgressAndExcludesOthers) {
  files::Write(work / "a.txt", "a");
  files::Write(work / "b.txt", "b");
  Fill("Path", work.Path());
  game.networkPatience = 10;
  server.Inject(PathOf("UpLoadFile"), Fault::Stall());
  game.TapAt(game.CentreOf("UploadCard/Upload"));
  game.Until([&] { return game.TextOf("progress") == "100%"; });
  EXPECT_EQ(game.TextOf("filenametext"), "a.txt");
  EXPECT_EQ(game.TextOf("num"), "1 / 2");
  game.TapAt(game.CentreOf("UploadCard/Upload"));
  game.Until([&] { return !Sent("UpLoadFile").empty(); });
  server.ClearFaults();
  game.UntilGone("num");
  EXPECT_EQ(Sent("UpLoadFile").size(), 2);
}

}  // namespace
}  // namespace orchard::tools
