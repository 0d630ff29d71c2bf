/*
 * Sends the tools' own requests to a real server on loopback and checks its answers, what it keeps
 * on disk and what the requests carried. The fixture points the global settings at its server, so
 * the request helpers reach whichever server was last given to Use.
 */
#include "tools/authoring/authoring_server.h"

#include "tools_test.h"

namespace orchard::tools {
namespace {

using namespace authoring;

class AuthoringServer : public ToolsTest {
 protected:
  AuthoringServer() { Use(stored); }

  static void Use(const server::LocalServer& one) { settings.AuthoringServerURL = one.Origin() + "/authoring/"; }
  static int StatusOf(HttpRequest request) { return http::SendBlocking(std::move(request)).status; }
  static std::vector<std::string> Listed(const RecordKind& kind) {
    return EntriesOf(kind, AskAtOnce(ListRequest(kind))).value();
  }

  // `disk` is declared before `stored` because the server is given its path, and so that the
  // folder outlives the server.
  ScratchFolder disk;
  server::LocalServer stored{{.dataFolder = disk.Path()}};
};

// The names cover parent folders, a backslash, an absolute path, a climb out of a subfolder and no
// name at all. GetImageData is checked by its empty body instead of a status. The last read shows
// that none of the deletes and uploads touched the file.
TEST_F(AuthoringServer, HostileNamesCannotLeaveItsFolder) {
  files::Write(disk / "secret", "secret");
  for (const std::string name :
       {"..", "../../secret", "../secret", "..\\secret", "/etc/passwd", "a/../../../secret", ""}) {
    SCOPED_TRACE(name);
    for (const char* endpoint :
         {"GetScenarioData", "DeleteScenarioData", "GetStillRegistrationData", "DownloadResources"}) {
      EXPECT_EQ(StatusOf(Post(endpoint, {{"filename", name}})), 400) << endpoint;
    }
    EXPECT_EQ(StatusOf(Post(kRoutes.list, {{"dirname", name}})), 400);
    EXPECT_EQ(StatusOf(PostParts(kRoutes.upload, {{"file", "x", "a.json"}, {"dirname", name}})), 400);
    EXPECT_EQ(StatusOf(PostParts("UpLoadFile", {{"file", "x", name}})), 400);
    EXPECT_EQ(StatusOf(HttpRequest::Get(settings.AuthoringServerURL + "preview/" + name)), 400);
    EXPECT_EQ(AskAtOnce(Post("GetImageData", {{"filename", name}})), "");
  }
  EXPECT_EQ(files::Read(disk / "secret"), "secret");
}

TEST_F(AuthoringServer, NumbersAreNeverReusedAndListsKeepTheirOrder) {
  RecordOwners::event = "EventRegistration_5.json";
  // Uploading 10 before 9 tells the orders apart: the list must be numeric, as upload order and
  // text order would both put 10 first.
  for (const char* id : {"10", "9"}) AskAtOnce(UploadRequest(kRoutes, id, "{}"));
  EXPECT_THAT(Listed(kRoutes), ElementsAre(testing::EndsWith("_9.json"), testing::EndsWith("_10.json")));
  EXPECT_EQ(AskAtOnce(Get(kRoutes.newNumber)), "11");

  // Nothing was stored under 11, yet a second server on the same folder must go on to 12. The
  // numbers handed out therefore have to be kept on disk and cannot be worked out from the stored
  // records.
  const server::LocalServer restarted({.dataFolder = disk.Path()});
  Use(restarted);
  EXPECT_EQ(AskAtOnce(Get(kRoutes.newNumber)), "12");
}

TEST_F(AuthoringServer, AnEventTakesItsRoutesAndScenariosWithIt) {
  RecordOwners::event = Listed(kEvents).at(0);
  RecordOwners::route = Listed(kRoutes).at(0);
  // This makes sure that there is a scenario to lose; without it, the empty lists after the delete
  // could pass for nothing.
  EXPECT_EQ(Listed(kRouteScenarios).size(), 1);
  AskAtOnce(DeleteRequest(kEvents, RecordOwners::event));
  for (const RecordKind& kind : {kEvents, kRoutes, kRouteScenarios}) EXPECT_TRUE(Listed(kind).empty());
}

TEST_F(AuthoringServer, ServesPreviewFiles) {
  const HttpRequest request = HttpRequest::Get(settings.AuthoringServerURL + "preview/bg/雪.png");
  // The same request must fail before the file exists and succeed after, so the second answer can
  // only come from the file just written. The name is not ASCII, which also puts the encoding of
  // the path to the test.
  EXPECT_EQ(StatusOf(request), 404);
  files::Write(disk / "authoring/preview/bg/雪.png", "snow");
  EXPECT_EQ(AskAtOnce(request), "snow");
}

// The server refuses a request that names another host or that a page of another site sent.
TEST_F(AuthoringServer, TheToolsNameTheServerAndNoPage) {
  EXPECT_EQ(StatusOf(Get(kRoutes.newNumber)), 200);
  EXPECT_EQ(StatusOf(Post(kRoutes.list, {{"dirname", "EventRegistration_5.json"}})), 200);
  const std::string host = stored.Origin().substr(std::string_view("http://").size());
  for (const server::Request& request : stored.Requests()) {
    EXPECT_EQ(request.host, host) << request.path;
    // The joined string is empty only if all three headers are.
    EXPECT_EQ(request.origin + request.referer + request.fetchSite, "") << request.path;
  }
}

}  // namespace
}  // namespace orchard::tools
