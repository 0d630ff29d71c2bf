/*
 * Drives the tool that uploads files to the authoring server and syncs them into the data folder,
 * through the buttons and fields that an author uses. The fixture opens the tool, Upload sends a
 * path, and Sync presses the button and gives the names that were then asked for. The tests
 * compare those requests, the stored files and the outcome line. The server's request record is
 * shared, and Sync empties it first, so uploads have to be checked before the next Sync.
 */
#include "assets/files/file_search.h"
#include "drive/commands.h"
#include "drive/reader.h"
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
    // Without this, the downloads of an earlier sync would be counted again. It also leaves just
    // this sync's requests for a check of RequestNames afterwards.
    server.ClearRequests();
    TapEach({"Sync"});
    std::vector<std::string> names;
    for (const auto& request : Sent("DownloadResources")) names.push_back(request.Field("filename").value());
    return names;
  }
  std::string Outcome() const { return game.TextOf("outcome"); }
  static std::optional<std::string> Local(const std::string& name) { return files::Read(folders::Data() + "/" + name); }

  ScratchFolder work;
};

TEST_F(Resources, SyncFetchesOnlyWhatChanged) {
  for (const char* name : {"a.txt", "b.txt"}) files::Write(work / name, "first");
  Upload(work.Path());
  EXPECT_EQ(Sent("UpLoadFile")[1].fields, (server::Fields{{"file", "first"}, {"filename", "b.txt"}}));
  EXPECT_EQ(Outcome(), "Uploaded 2 · Failed 0");
  // The third name was not uploaded here: the server holds it already, so the first sync fetches 2
  // + 1 = 3 files.
  EXPECT_THAT(Sync(), ElementsAre("a.txt", "b.txt", "scenario/greeting.txt"));
  EXPECT_TRUE(Local("scenario/greeting.txt")) << "in the server's folder";
  EXPECT_EQ(FileSearch::FindFile("greeting.txt"), folders::Data() + "/scenario/greeting.txt")
      << "where the game's look-up finds it";
  EXPECT_EQ(Outcome(), "Fetched 3 · Skipped 0 · Failed 0");

  Sync();
  EXPECT_THAT(server.RequestNames(), ElementsAre(PathOf("GetResourcesCreateTime")));
  EXPECT_EQ(Outcome(), "Nothing changed since the last sync");

  // One of the three files has new content on each pass, hence 1 fetched and 2 skipped.
  for (const std::string name : {"a.txt", "b.txt"}) {
    files::Write(work / name, "second");
    Upload(work / name);
    EXPECT_THAT(Sync(), ElementsAre(name));
    EXPECT_EQ(Local(name), "second");
    EXPECT_EQ(Outcome(), "Fetched 1 · Skipped 2 · Failed 0");
  }
}

TEST_F(Resources, ASyncedScriptPlaysByItsName) {
  Sync();
  for (const char* name : {"greeting", "greeting.txt"}) {
    RunCommand(game, std::string("play ") + name);
    EXPECT_THAT(ReadScenario(game), ElementsAre("Marguerite: So the post has come. Good.")) << name;
  }
}

TEST_F(Resources, AFailedSyncStoresNothingAndIsMadeUpFor) {
  for (const char* endpoint :
       {"GetResourcesCreateTime", "GetResourcesFileName", "GetResourcesDate", "DownloadResources"}) {
    // The fault is spent by one answer, so each pass gets beyond the endpoints that failed before
    // and stops at this one.
    server.Inject(PathOf(endpoint), Fault::Answer(500));
    Sync();
    // The two .dat files must be missing too: had a failed sync kept them, the last sync below
    // could take the file for unchanged.
    for (const char* file : {"scenario/greeting.txt", "GetResourcesCreateTime.dat", "GetResourcesDate.dat"})
      EXPECT_FALSE(Local(file)) << endpoint;
    // A failed download is counted against its file, while a failure at the other three endpoints
    // ends the sync with the address and the status.
    EXPECT_EQ(Outcome(), endpoint == std::string_view("DownloadResources")
                             ? "Fetched 0 · Skipped 0 · Failed 1"
                             : settings.AuthoringServerURL + endpoint + ".php answered with status 500.");
  }
  EXPECT_THAT(Sync(), ElementsAre("scenario/greeting.txt"));
}

TEST_F(Resources, HostileNamesStayInTheDataFolderAndSpareTheGamesFiles) {
  // Eleven names are listed. Ten are refused before a download is asked for, and the last shows
  // that plain subfolders are allowed.
  server.Inject(
      PathOf("GetResourcesFileName"),
      Fault::Answer(200, R"(["a/","..","a/.","x/GetResourcesDate.dat","Cache","../../out.txt",)"
                         R"("Cache/x_android","sub/../../out.txt","/tmp/out.txt","a\\b.txt","deep/er/in.txt"])"));
  // A name that slipped through would get bytes to store, so the checks below would notice it.
  server.Inject(PathOf("DownloadResources"), Fault::Answer(200, "bytes"), server::kAlways);
  EXPECT_THAT(Sync(), ElementsAre("deep/er/in.txt"));
  EXPECT_EQ(Local("deep/er/in.txt"), "bytes");
  EXPECT_FALSE(files::Exists(folders::Data() + "/Cache/x_android"));
  EXPECT_EQ(Outcome(), "Fetched 1 · Skipped 10 · Failed 0");
}

TEST_F(Resources, ASyncWithTheServerStoppedSaysItCouldNotBeReached) {
  {
    // The address is taken while the server runs, and the end of the block stops it, which leaves
    // a well-formed address where nothing listens.
    const server::LocalServer stopped;
    settings.AuthoringServerURL = stopped.Origin() + "/authoring/";
  }
  Sync();
  EXPECT_EQ(Outcome(), "The authoring server could not be reached. No answer came from " + settings.AuthoringServerURL +
                           "GetResourcesCreateTime.php: nothing there accepts connections (is the server running?).");
}

TEST_F(Resources, ANameIsStoredAsItIsTyped) {
  // The name holds real quotes and the typed characters %22, so a transfer that confused the two
  // would yield a different name.
  files::Write(work / "say \"hi\" 100%22.txt", "hi");
  Upload(work / "say \"hi\" 100%22.txt");
  EXPECT_THAT(Sync(), testing::Contains("say \"hi\" 100%22.txt"));
  EXPECT_EQ(Local("say \"hi\" 100%22.txt"), "hi");
}

TEST_F(Resources, AnUploadWithNothingToSendSaysWhatIsMissing) {
  const std::pair<std::string, std::string> paths[] = {
      {"", "No path was typed, so nothing was uploaded. Type the path of a file or a folder."},
      {"  ", "No path was typed, so nothing was uploaded. Type the path of a file or a folder."},
      {work.Path(), work.Path() + " holds no file, so nothing was uploaded."}};
  for (const auto& [path, told] : paths) {
    Upload(path);
    EXPECT_EQ(Outcome(), told) << path;
  }
  EXPECT_TRUE(Sent("UpLoadFile").empty());
}

TEST_F(Resources, AnUploadThatFailsSaysSo) {
  files::Write(work / "a.txt", "a");
  server.Inject(PathOf("UpLoadFile"), Fault::Answer(500));
  Upload(work / "a.txt");
  EXPECT_EQ(Outcome(), "Uploaded 0 · Failed 1");
  Upload(work / "gone.txt");
  EXPECT_EQ(Outcome(), work / "gone.txt" + " cannot be read, so nothing was uploaded.");
  // This is the refused upload: it was not tried again, and the unreadable path sent nothing.
  EXPECT_EQ(Sent("UpLoadFile").size(), 1);
}

TEST_F(Resources, ATransferShowsItsProgressAndExcludesOthers) {
  files::Write(work / "a.txt", "a");
  files::Write(work / "b.txt", "b");
  Fill("Path", work.Path());
  game.networkPatience = 10;
  server.Inject(PathOf("UpLoadFile"), Fault::Stall());
  game.TapAt(game.CentreOf("UploadCard/Upload"));
  // At 100% the bytes of a.txt are out but its answer is stalled, so the count still stands at
  // file 1 of 2.
  game.Until([&] { return game.TextOf("progress") == "100%"; });
  EXPECT_EQ(game.TextOf("filenametext"), "a.txt");
  EXPECT_EQ(game.TextOf("num"), "1 / 2");
  EXPECT_FALSE(game.Sees("outcome"));
  // A second press during the transfer must start nothing, or the final count would rise above the
  // two files.
  game.TapAt(game.CentreOf("UploadCard/Upload"));
  game.Until([&] { return !Sent("UpLoadFile").empty(); });
  server.ClearFaults();
  game.UntilGone("num");
  EXPECT_EQ(Sent("UpLoadFile").size(), 2);
}

}  // namespace
}  // namespace orchard::tools
