#include <fmt/core.h>

#include <chrono>

#include "assets/pictures/get_texture2d_or_sprite.h"
#include "drive/real_window.h"
#include "engine/base/cipher.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/graphics/display.h"
#include "engine/net/http.h"
#include "engine/storage/folders.h"
#include "engine/text/shaping.h"
#include "support/gateway.h"
#include "tools/editors/editors.h"
#include "tools_test.h"

namespace orchard::tools {
namespace {

constexpr const char* kSampleEvent = "EventRegistration_1.json";
constexpr const char* kSampleRoute = "EventRoute_Registration_1.json";

struct KindCase {
  std::string name;  // the stem of its endpoints and files
  std::vector<std::string> wayToList;
  std::string row;
  std::vector<std::pair<std::string, std::string>> typed;
  std::string shownCell;
  std::string uploaded;
  // The upload's parts in order, the file left empty.
  server::Fields parts{{"file", ""}};
};

std::string EmptyOptions(const std::string& block) {
  std::string json = fmt::format(R"("{}Select":0,)", block);
  for (const std::string_view option : {"Select01", "Select02", "Select03"}) {
    json += fmt::format(R"("{0}{1}":"","{0}{1}_SelectText":"","{0}{1}_Trust":null,)", block, option);
  }
  return json;
}

const KindCase kKinds[] = {
    {"EventRegistration",
     {"EventList"},
     "eventListObject_1",
     {{"inputfield_Managementid", "a/b"}, {"inputfield_eventName", "雪𠮷\""}},
     "雪𠮷\"",
     R"({"id":"2","management_id":"a/b","eventName":"\u96EA\uD842\uDFB7\"","eventRoot_RegistrationDataList":null})"},
    {"EventRoute_Registration",
     {"EventList", "button_route"},
     "eventroot_ListObject_1",
     {{"inputfield_titleName", "Thaw"}, {"inputfield_root02_needPoint", " +15 "}, {"inputfield_root03_rootid", "r3"}},
     "Thaw",
     R"({"id":"2","management_id":"","type":0,"titleName":"Thaw","root01_needPoint":0,"root02_needPoint":15,)"
     R"("root03_needPoint":0,"root01_rootid":"","root02_rootid":"","root03_rootid":"r3","clear_Result":"",)"
     R"("eventRoot_Scenario_List":{"data":[]}})",
     {{"file", ""}, {"dirname", kSampleEvent}}},
    {"EventRoute_Scenario_Registration",
     {"EventList", "button_route", "button_scenario"},
     "storyListObject_1",
     {{"inputfield_title", "Dawn"}, {"inputfield_storyNo", "7"}, {"inputfield_needPoint", "30"}},
     "1_0_7",
     R"({"id":"2","management_id":"1_0_7","title":"Dawn","targetChara":null,"ticket":0,"stage":0,"storyNo":7,)"
     R"("arasuzi01":"","honbun01":"","arasuzi02":"","honbun02":"",)" +
         EmptyOptions("honbun01") + EmptyOptions("honbun02") +
         R"("gouryu":"","needPoint":30,"selectData01":null,"selectData02":null})",
     {{"dirname1", kSampleEvent}, {"dirname2", kSampleRoute}, {"file", ""}}},
    {"ItemRegistration",
     {"ItemList"},
     "itemListObject_1",
     {{"inputfield_itemName", "Tea"},
      {"inputfield_setsumei", "Hot"},
      {"inputfield_item_effect", "15"},
      {"inputfield_itemImageURL", "item_tea.png"}},
     "15",
     R"({"id":"2","management_id":"","type":0,"itemName":"Tea","setsumei":"Hot","effect":15,"ImageURL":"item_tea.png"})"},
    {"ShopRegistration",
     {"ShopList"},
     "shopListObject_1",
     {{"inputfield_itemName", "Tin"},
      {"inputfield_item_Managementid", "tea"},
      {"inputfield_item_Num", "3"},
      {"inputfield_item_price", "dear"},
      {"inputfield_item_price_free", "8"}},
     "Tin",
     R"({"id":"2","management_id":"","type":0,"itemName":"Tin","item_management_id":"tea","item_num":3,"setsumei":"",)"
     R"("price":0,"price_free":8,"ImageURL":""})"},
    {"CommentRegistration",
     {"CommentList"},
     "commentListObject_1",
     {{"inputfield_text_en", "Hello"}, {"inputfield_text_de", "Hallo"}},
     "Hello",
     R"({"id":"2","management_id":"","text_ja":"","text_en":"Hello","text_fr":"","text_de":"Hallo"})"},
};

void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.name; }

class EveryKind : public ToolsTest, public testing::WithParamInterface<KindCase> {};

TEST_P(EveryKind, IsCreatedListedSavedAgainUnchangedAndDeleted) {
  const KindCase& kind = GetParam();
  const std::string upload = "UpLoad" + kind.name;
  TapEach(kind.wayToList);
  TapEach({"New"});
  for (const auto& [field, text] : kind.typed) Fill(field, text);
  TapEach({"Save"});

  ASSERT_EQ(Sent(upload).size(), 1);
  const server::Request request = Sent(upload)[0];
  server::Fields parts = kind.parts;
  std::ranges::find(parts, "file", &server::Fields::value_type::first)->second = kind.uploaded;
  EXPECT_EQ(request.fields, parts);
  EXPECT_EQ(request.attachments.at(0).fileName, kind.name + "_2.json");
  EXPECT_EQ(request.attachments.at(0).contentType, kind.name + "/json");
  EXPECT_TRUE(game.SeesText(kind.shownCell));

  TapEach({kind.row + "/button_hensyu", "Save"});
  EXPECT_EQ(Sent(upload).at(1).fields, parts);
  EXPECT_EQ(Sent("New" + kind.name + "Count").size(), 1);
  EXPECT_EQ(RowCount(), 2);

  TapEach({kind.row + "/button_delete"});
  EXPECT_TRUE(game.Sees("DeleteQuestion")) << "the bin asks first";
  TapEach({"DeleteQuestion/Keep"});
  EXPECT_EQ(RowCount(), 2);
  TapEach({kind.row + "/button_delete", "DeleteQuestion/Drop"});
  EXPECT_EQ(RowCount(), 1);
  EXPECT_FALSE(game.SeesText(kind.shownCell));
}

INSTANTIATE_TEST_SUITE_P(Records, EveryKind, testing::ValuesIn(kKinds),
                         [](const auto& each) { return each.param.name; });

using RecordEditors = ToolsTest;

TEST_F(RecordEditors, SubListsNameTheirOwnerAndTypesReadAsInTheEditors) {
  TapEach({"EventList", "button_route"});
  EXPECT_EQ(game.TextOf("TitleBar/Title"), "Routes of “The First Snow”");
  EXPECT_EQ(game.TextOf("eventroot_ListObject_0/text_type"), "Character");
  TapEach({"button_scenario"});
  EXPECT_EQ(game.TextOf("TitleBar/Title"), "Scenarios of “The Late Post”");
  EXPECT_EQ(game.TextOf("storyListObject_0/text_targetChara"), "Noel") << "who is on stage";
  TapEach({"Back", "Back", "Back", "ShopList"});
  EXPECT_EQ(game.TextOf("TitleBar/Title"), "Shop");
  EXPECT_EQ(game.TextOf("shopListObject_0/text_type"), "Gift");
}

TEST_F(RecordEditors, TheCharacterColumnNamesWhoIsOnStageOrTheRecordsOwnCharacter) {
  Launch();
  const auto story = [](const std::string& id, const std::string& fields) {
    return R"({"id":")" + id + R"(","title":"T)" + id + R"(",)" + fields + "}";
  };
  server.Inject(PathOf("GetScenarioList"), Fault::Answer(200, R"(["a.json","b.json","c.json"])"));
  server.Inject(PathOf("GetScenarioData"),
                Fault::Answer(200, story("1", R"("honbun01":"[Julian 私服]\nHi.","gouryu":"\u3010Ren\u3011\nBye.")")));
  server.Inject(PathOf("GetScenarioData"),
                Fault::Answer(200, story("2", R"("targetChara":"Theo","honbun01":"[Ren]")")));
  server.Inject(PathOf("GetScenarioData"), Fault::Answer(200, story("3", R"("honbun02":"Renata and [Rennie x]")")));
  TapEach({"StoryList"});
  const auto shown = [&](int row) {
    return game.TextOf("storyListObject_" + std::to_string(row) + "/text_targetChara");
  };
  EXPECT_EQ(shown(0), "Ren, Julian") << "in the residents' order";
  EXPECT_EQ(shown(1), "Theo") << "the record's own";
  EXPECT_EQ(shown(2), "") << "no resident by that name";
}

TEST_F(RecordEditors, TheBinSaysWhatGoesWithTheRecord) {
  struct Case {
    std::vector<std::string> way;
    std::string row;
    std::string told;
  };
  const Case cases[] = {
      {{"EventList"},
       "eventListObject_0",
       "Its routes and all their scenarios are deleted with it. This cannot be undone."},
      {{"button_route"}, "eventroot_ListObject_0", "All its scenarios are deleted with it. This cannot be undone."},
      {{"Back", "Back", "ItemList"}, "itemListObject_0", "This cannot be undone."}};
  for (const auto& [way, row, told] : cases) {
    TapEach(way);
    TapEach({row + "/button_delete"});
    EXPECT_EQ(game.TextOf("DeleteQuestion/Text"),
              fmt::format("Delete “{}”? {}", game.TextOf(row + "/text_name"), told));
    TapEach({"DeleteQuestion/Keep"});
  }
  EXPECT_TRUE(Sent("DeleteEventRegistrationData").empty());
}

TEST_F(RecordEditors, AGatewaysPageAfterTheServerActedSaysThatItMayHaveAndTheRetryMakesOneRecord) {
  Gateway gateway(server.Origin());
  settings.AuthoringServerURL = ReplaceFirst(gateway.BaseUrl(), "api/", "authoring/");
  TapEach({"EventList", "New"});
  Fill("inputfield_eventName", "Thaw");
  gateway.SpoilWithPage("/authoring/UpLoadEventRegistration.php", 502);
  TapEach({"Save"});
  EXPECT_EQ(screens::ActiveName(), "EventManager");
  EXPECT_EQ(game.TextOf("Failure"), "The request “UpLoadEventRegistration.php” failed. " + settings.AuthoringServerURL +
                                        "UpLoadEventRegistration.php answered with status 502. The server may have "
                                        "stored it all the same: read it again to tell. Sending it again replaces it "
                                        "and adds no second one.");
  TapEach({"Save"});
  EXPECT_EQ(screens::ActiveName(), "EventList");
  EXPECT_EQ(RowCount(), 2) << "the retry replaced what the server had stored";

  gateway.SpoilWithPage("/authoring/DeleteEventRegistrationData.php", 504);
  TapEach({"eventListObject_1/button_delete", "DeleteQuestion/Drop"});
  EXPECT_EQ(RowCount(), 1);
  EXPECT_THAT(game.TextOf("Failure"), testing::EndsWith("The server may have deleted it all the same; the list, "
                                                        "fetched again, shows whether it did."));
  server.Inject(PathOf("UpLoadEventRegistration"), Fault::Answer(400));
  TapEach({"New"});
  Fill("inputfield_eventName", "Frost");
  TapEach({"Save"});
  EXPECT_THAT(game.TextOf("Failure"), testing::EndsWith("Nothing here has changed; please try again."))
      << "a refusal leaves the server as it was";
  settings.AuthoringServerURL = server.Origin() + "/authoring/";
  server.Inject(PathOf("UpLoadEventRegistration"), Fault::DropAfter());
  TapEach({"Save"});
  EXPECT_THAT(game.TextOf("Failure"), testing::EndsWith("Sending it again replaces it and adds no second one."))
      << "the line broke once the request had gone out";

  TapEach({"Back", "DropChanges/Drop", "eventListObject_0/button_hensyu"});
  Fill("inputfield_eventName", "Rime");
  {
    const server::LocalServer stopped;
    settings.AuthoringServerURL = stopped.Origin() + "/authoring/";
  }
  TapEach({"Save"});
  EXPECT_THAT(game.TextOf("Failure"), testing::AllOf(testing::HasSubstr("UpLoadEventRegistration.php"),
                                                     testing::EndsWith("Nothing here has changed; please try again.")))
      << "the request never reached the server";
}

TEST_F(RecordEditors, AFailedSaveKeepsTheFormAndTheRetryMakesOneRecord) {
  TapEach({"EventList", "New"});
  Fill("inputfield_eventName", "Thaw");
  for (const Fault& fault : {Fault::Answer(500), Fault::DropBefore(), Fault::Answer(200, " \n"),
                             Fault::Answer(200, "../7"), Fault::Answer(200, "7\"x"), Fault::Answer(200, "7\r\nX: y")}) {
    server.Inject(PathOf("NewEventRegistrationCount"), fault);
    TapEach({"Save"});
  }
  EXPECT_TRUE(Sent("UpLoadEventRegistration").empty());

  server.Inject(PathOf("NewEventRegistrationCount"), Fault::Answer(200, "7\n"));
  for (const Fault& fault : {Fault::Answer(500), Fault::DropAfter()}) {
    server.Inject(PathOf("UpLoadEventRegistration"), fault);
    TapEach({"Save"});
    EXPECT_EQ(ValueOf("inputfield_eventName"), "Thaw");
  }
  TapEach({"Save"});
  EXPECT_EQ(LastRecord("UpLoadEventRegistration")["id"], Json("7"));
  EXPECT_EQ(RowCount(), 2);
}

TEST_F(RecordEditors, ASilentServerLeavesTheListUsableWithALineAndTheWayBack) {
  http::Configure({.connectSeconds = 1, .silentSeconds = 1});
  Launch();
  server.Inject(PathOf("GetEventRegistrationList"), Fault::Stall());
  TapEach({"EventList"});
  EXPECT_EQ(RowCount(), 0);
  const std::string address = settings.AuthoringServerURL + "GetEventRegistrationList.php";
  EXPECT_EQ(game.TextOf("Failure"), "The request “GetEventRegistrationList.php” failed. No answer came from " +
                                        address +
                                        ": it stayed silent past the time limit. Nothing here has changed; please try "
                                        "again.");
  EXPECT_EQ(game.TextOf("ListState/Label"), "The list could not be fetched. No answer came from " + address +
                                                ": it stayed silent past the time limit.");
  EXPECT_EQ(game.Find("ListState/Icon").Get<Text>()->text, IconText("cloud_off")) << "not the empty list's flower";
  TapEach({"Back"});
  EXPECT_FALSE(game.Sees("Failure/Strip")) << "another page says nothing of the last one's failure";
  server.ClearFaults();
  TapEach({"EventList"});
  EXPECT_THAT(game.TextOf("Failure"), testing::Not(testing::HasSubstr("failed")));
  EXPECT_EQ(RowCount(), 1);
  TapEach({"Back"});
  EXPECT_EQ(screens::ActiveName(), "Tools");
}

TEST_F(RecordEditors, WhileTheServerIsSilentThePageGoesOnAndSaysWhatItWaitsFor) {
  http::Configure({.connectSeconds = 3, .silentSeconds = 3});
  Launch();
  game.networkPatience = 0;
  server.Inject(PathOf("GetEventRegistrationList"), Fault::Stall());
  const auto start = std::chrono::steady_clock::now();
  game.Tap("EventList");
  EXPECT_EQ(game.TextOf("ListState/Label"),
            "Fetching the list from " + settings.AuthoringServerURL + "GetEventRegistrationList.php…");
  EXPECT_EQ(game.TextOf("Failure"), "Waiting for the authoring server to answer “GetEventRegistrationList.php”…");
  game.Tap("Back");
  EXPECT_EQ(screens::ActiveName(), "Tools");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "no frame waits for the server";
  server.ClearFaults();

  TapEach({"EventList", "New"});
  Fill("inputfield_eventName", "Fair");
  http::Configure({.connectSeconds = 1, .silentSeconds = 1});
  server.Inject(PathOf("NewEventRegistrationCount"), Fault::Stall());
  game.Tap("Save");
  EXPECT_EQ(game.TextOf("Save"), "Waiting…");
  EXPECT_EQ(game.TextOf("Failure"), "Waiting for the authoring server to answer “NewEventRegistrationCount.php”…");
  game.networkPatience = 3000;
  game.Until([&] { return game.TextOf("Save") == "Register"; }, "the save to end");
  EXPECT_THAT(game.TextOf("Failure"), testing::StartsWith("The request “NewEventRegistrationCount.php” failed."));
}

struct EditorCase {
  std::vector<std::string> way;
  std::string field;
};

TEST_F(RecordEditors, TheWayBackAsksBeforeItDropsWhatWasTypedInEveryEditor) {
  const EditorCase editors[] = {{{"StoryList", "New"}, "inputfield_title"},
                                {{"EventList", "New"}, "inputfield_eventName"},
                                {{"EventList", "button_route", "New"}, "inputfield_titleName"},
                                {{"EventList", "button_route", "button_scenario", "New"}, "inputfield_needPoint"},
                                {{"ItemList", "button_hensyu"}, "inputfield_itemName"},
                                {{"ShopList", "New"}, "inputfield_setsumei"},
                                {{"CommentList", "New"}, "inputfield_text_fr"}};
  Launch();
  for (const auto& [way, field] : editors) {
    SCOPED_TRACE(field);
    screens::Load("Tools");
    TapEach(way);
    const std::string editor = screens::ActiveName();
    TapEach({"Back"});
    EXPECT_NE(screens::ActiveName(), editor) << "nothing typed, nothing asked";
    TapEach({way.back()});
    Fill(field, "12");
    TapEach({"Back"});
    EXPECT_TRUE(game.Sees("DropChanges"));
    TapEach({"DropChanges/Keep"});
    EXPECT_EQ(screens::ActiveName(), editor);
    EXPECT_EQ(ValueOf(field), "12");
    TapEach({"Back", "DropChanges/Drop"});
    EXPECT_NE(screens::ActiveName(), editor);
  }
  for (const std::string& request : server.RequestNames())
    EXPECT_FALSE(Contains(ToLower(request), "upload")) << request;
}

TEST_F(RecordEditors, ANumberOutsideItsRangeOrNotWrittenAsOneIsRefusedWithALine) {
  TapEach({"ShopList", "New"});
  Fill("inputfield_itemName", "Tin");
  const std::string outside = "which is outside what it takes (0 to 2147483647), so nothing was registered.";
  const std::string notWhole =
      "which is no whole number (write it without separators or a decimal point), so nothing was registered.";
  const std::string fullWidth =
      "which is written in full-width digits (write it in half-width ones), so nothing was registered.";
  const std::pair<const char*, const std::string&> cases[] = {
      {"99999999999", outside}, {"-2147483649", outside}, {" 2147483648 ", outside}, {"-1", outside},
      {"3,000", notWhole},      {"2.5", notWhole},        {"３０００", fullWidth}};
  for (const auto& [typed, why] : cases) {
    Fill("inputfield_item_price", typed);
    TapEach({"Save"});
    EXPECT_EQ(game.TextOf("Failure"), fmt::format("“Price” holds {}, {}", Trim(typed), why));
  }
  EXPECT_TRUE(Sent("NewShopRegistrationCount").empty());
  Fill("inputfield_item_price", "2147483647");
  TapEach({"Save"});
  EXPECT_EQ(LastRecord("UpLoadShopRegistration")["price"], Json(int64_t{2147483647}));
}

TEST_F(RecordEditors, EveryNumberThatAStoryHasNoneBelowZeroOfRefusesANegative) {
  struct Case {
    std::vector<std::string> way;
    const char* field;
    const char* told;
  };
  const Case cases[] = {
      {{"StoryList", "New"}, "inputfield_stage", "“Stage” holds -1"},
      {{"StoryList", "New"}, "inputfield_storyNo", "“Story no.” holds -1"},
      {{"ItemList", "New"}, "inputfield_item_effect", "“Effect” holds -1"},
      {{"ShopList", "New"}, "inputfield_item_Num", "“Count” holds -1"},
      {{"EventList", "button_route", "New"}, "inputfield_root01_needPoint", "“Points needed” holds -1"},
      {{"EventList", "button_route", "button_scenario", "New"}, "inputfield_needPoint", "“Points needed” holds -1"}};
  for (const auto& [way, field, told] : cases) {
    SCOPED_TRACE(field);
    screens::Load("Tools");
    TapEach(way);
    for (const std::string& name : {"inputfield_title", "inputfield_itemName", "inputfield_titleName"})
      if (game.Sees(name)) Fill(name, "Named");
    Fill(field, "-1");
    server.ClearRequests();
    TapEach({"Save"});
    EXPECT_EQ(game.TextOf("Failure"),
              std::string(told) + ", which is outside what it takes (0 to 2147483647), so nothing was registered.");
    for (const std::string& request : server.RequestNames())
      EXPECT_FALSE(Contains(ToLower(request), "upload") || Contains(request, "New")) << request;
  }
}

TEST_F(RecordEditors, ATrustIsNamedByItsBlockAndOptionMayBeNegativeAndStaysEmptyWhenLeftSo) {
  TapEach({"StoryList", "New"});
  Fill("inputfield_title", "Trusts");
  Choose("dropdown_honbun01Select", 1);
  Fill("inputfield_honbun01Select01_Trust", "-5");
  TapEach({"Block2"});
  Choose("dropdown_honbun02Select", 1);
  Fill("inputfield_honbun02Select03_Trust", "2.5");
  TapEach({"Save"});
  EXPECT_EQ(game.TextOf("Failure"),
            "“Trust of block 2, option 3” holds 2.5, which is no whole number (write it without separators or a "
            "decimal point), so nothing was registered.");
  Fill("inputfield_honbun02Select03_Trust", "０");
  TapEach({"Save"});
  EXPECT_TRUE(
      game.TextOf("Failure").starts_with("“Trust of block 2, option 3” holds ０, which is written in full-width"));
  Fill("inputfield_honbun02Select03_Trust", "0");
  TapEach({"Save"});
  const Json story = LastRecord("upload");
  EXPECT_EQ(story["honbun01Select01_Trust"], Json(-5));
  EXPECT_EQ(story["honbun02Select03_Trust"], Json(0)) << "a 0 that was typed is kept";
  EXPECT_EQ(story["honbun01Select03_Trust"], Json()) << "one never typed is stored as none";

  TapEach({"storyListObject_1/button_hensyu"});
  EXPECT_EQ(ValueOf("inputfield_honbun01Select01_Trust"), "-5");
  EXPECT_EQ(ValueOf("inputfield_honbun01Select03_Trust"), "");
  TapEach({"Block2"});
  EXPECT_EQ(ValueOf("inputfield_honbun02Select03_Trust"), "0");
  TapEach({"Back", "storyListObject_0/button_hensyu"});
  EXPECT_EQ(ValueOf("inputfield_honbun01Select01_Trust"), "10") << "a stored record reads as before";
  EXPECT_EQ(ValueOf("inputfield_honbun01Select03_Trust"), "");
}

TEST_F(RecordEditors, ALongTitleIsCutWithAnEllipsisWithinItsCell) {
  const std::string title(282, 'w');
  server.Inject(PathOf("GetScenarioData"), Fault::Answer(200, Json().Set("title", title).Dump()));
  TapEach({"StoryList"});
  const Text& cell = *game.Find("storyListObject_0/text_title").Get<Text>();
  EXPECT_TRUE(cell.text.ends_with("…"));
  EXPECT_TRUE(title.starts_with(cell.text.substr(0, cell.text.size() - std::string_view("…").size())));
  EXPECT_FALSE(cell.Overflows());
  EXPECT_LE(cell.PreferredWidth(), cell.Owner().ActualSize().x);
}

TEST_F(RecordEditors, EditorsMakeTheWindowTheirSizeAndTheStillsLeaveIt) {
  ASSERT_FALSE(OpenRealWindow({.title = "Tools", .size = Vec2{500, 400}}));
  TapEach({"StillManager", "Back"});
  EXPECT_EQ(display::PixelSize(), Vec2(500, 400));
  TapEach({"ItemList", "New"});
  EXPECT_EQ(display::PixelSize(), SizeOnDesktop(screens::kLandscape));
}

TEST_F(RecordEditors, ADoubleClickOnRegisterRegistersOnceAndOpensNoNewRecord) {
  TapEach({"EventList", "New"});
  Fill("inputfield_eventName", "Fair");
  game.TapTwice("Save");
  EXPECT_EQ(Sent("NewEventRegistrationCount").size(), 1);
  EXPECT_EQ(Sent("UpLoadEventRegistration").size(), 1);

  TapEach({"eventListObject_1/button_hensyu"});
  const Vec2 save = game.CentreOf("Save");
  for (int click = 0; click < 2; ++click) {
    game.TapAt(save);
    game.Wait(6);
  }
  game.Settle();
  EXPECT_EQ(screens::ActiveName(), "EventList") << "the second click did not reach the list's New";
  EXPECT_EQ(Sent("UpLoadEventRegistration").size(), 2);
}

TEST_F(RecordEditors, ARecordWithNeitherTitleNorNameIsRegisteredOnlyOnceTheAuthorAgrees) {
  struct Case {
    std::vector<std::string> way;
    std::vector<std::string> nameFields;
    std::string upload;
  };
  const Case cases[] = {{{"StoryList", "New"}, {"inputfield_title"}, "upload"},
                        {{"CommentList", "New"},
                         {"inputfield_text_ja", "inputfield_text_en", "inputfield_text_fr", "inputfield_text_de"},
                         "UpLoadCommentRegistration"}};
  for (const auto& [way, nameFields, upload] : cases) {
    TapEach(way);
    Fill(nameFields.back(), "  ");
    TapEach({"Save"});
    EXPECT_EQ(game.TextOf("DropChanges/Text"), "This record has neither a title nor a name. Register it as it is?");
    TapEach({"DropChanges/Keep"});
    EXPECT_TRUE(Sent(upload).empty());
    TapEach({"Save", "DropChanges/Drop"});
    EXPECT_EQ(Sent(upload).size(), 1);
    TapEach({"New"});
    Fill(nameFields.back(), "Named");
    TapEach({"Save"});
    EXPECT_EQ(Sent(upload).size(), 2) << "a named record asks nothing";
    TapEach({"Back"});
  }
}

TEST_F(RecordEditors, TheWayBackWhileARegisterWaitsSaysThatTheListWillTell) {
  TapEach({"ItemList", "New"});
  Fill("inputfield_itemName", "Tea");
  server.Inject(PathOf("UpLoadItemRegistration"), Fault::Stall());
  game.networkPatience = 0;
  TapEach({"Save", "Back"});
  EXPECT_EQ(game.TextOf("DropChanges/Text"),
            "The register is still waiting for the server. Going back stops the wait; the list shows whether it "
            "arrived.");
  TapEach({"DropChanges/Keep"});
  EXPECT_EQ(screens::ActiveName(), "ItemManager");
  TapEach({"Back", "DropChanges/Drop"});
  EXPECT_EQ(screens::ActiveName(), "ItemList");
}

TEST_F(RecordEditors, WhileARegisterWaitsThePageTakesNoClickButTheWayBackAndTheListNoneOfItsClicks) {
  struct Case {
    std::string list;
    std::string nameField;
    std::string upload;
    // Would send a request or leave the page.
    std::string otherAction;
    std::string listScreen;
  };
  const Case cases[] = {{"ItemList", "inputfield_itemName", "UpLoadItemRegistration", "NextNumber", "ItemList"},
                        {"StoryList", "inputfield_title", "upload", "PreView", "StoryList"}};
  for (const auto& [list, nameField, upload, otherAction, listScreen] : cases) {
    TapEach({list, "New"});
    Fill(nameField, "Tea");
    const size_t requests = server.Requests().size();
    server.Inject(PathOf(upload), Fault::Stall());
    game.networkPatience = 0;
    const Vec2 save = game.CentreOf("Save");
    for (const Vec2 point : {save, save, game.CentreOf(otherAction), game.CentreOf(nameField)}) {
      game.TapAt(point);
      game.Wait(10);
    }
    game.Type("s");
    game.Wait(4);
    EXPECT_EQ(game.TextOf("Save"), "Waiting…");
    EXPECT_EQ(ValueOf(nameField), "Tea") << "nothing is typed that the register would not carry";
    EXPECT_LE(server.Requests().size(), requests + 2) << "a number and the upload, and nothing else";
    TapEach({"Back"});
    EXPECT_TRUE(game.Sees("DropChanges")) << "the way back stays open";
    TapEach({"DropChanges/Keep"});

    server.ClearFaults();
    game.Until([&] { return screens::ActiveName() == listScreen; }, "the list");
    game.TapAt(save);  // a click made just as the answer came
    game.Settle();
    EXPECT_EQ(screens::ActiveName(), listScreen) << "it did not reach the list's New";
    EXPECT_EQ(Sent(upload).size(), 1);
    game.networkPatience = 3000;
    TapEach({"Back"});
  }
}

TEST_F(RecordEditors, SaveIsIgnoredWhileTheImageIsAwaited) {
  TapEach({"ItemList"});
  game.networkPatience = 0;
  server.Inject(PathOf("GetImageData"), Fault::Stall());
  game.Tap("New");
  game.Tap("Save");
  server.ClearFaults();
  game.networkPatience = 3000;
  game.Settle();
  EXPECT_TRUE(Sent("NewItemRegistrationCount").empty());
}

TEST_F(RecordEditors, TheNextNumberLiesAboveAGapAndIsUsedForTheSave) {
  TapEach({"ShopList", "New"});
  server.Inject(PathOf("GetShopRegistrationList"),
                Fault::Answer(200, R"(["a/ShopRegistration_9.json","ShopRegistration_3.json"])"));
  TapEach({"NextNumber", "Save", "DropChanges/Drop"});
  EXPECT_EQ(LastRecord("UpLoadShopRegistration")["id"], Json("10"));
  EXPECT_TRUE(Sent("NewShopRegistrationCount").empty());
}

TEST_F(RecordEditors, ListsThatTheFormDoesNotShowAreKept) {
  server.Inject(PathOf("GetEventRegistrationData"),
                Fault::Answer(200, R"({"id":1,"eventRoot_RegistrationDataList":{"data":[{"type":"2"}]}})"));
  TapEach({"EventList", "button_hensyu", "Save", "DropChanges/Drop"});
  EXPECT_EQ(LastRecord("UpLoadEventRegistration")["eventRoot_RegistrationDataList"]["data"][0]["type"], Json(2));

  server.Inject(PathOf("GetEventRoute_RegistrationData"),
                Fault::Answer(200, R"({"id":"1","type":2,"eventRoot_Scenario_List":{"data":[{"title":"Kept"}]}})"));
  TapEach({"button_route", "button_hensyu", "Save", "DropChanges/Drop"});
  const Json route = LastRecord("UpLoadEventRoute_Registration");
  EXPECT_EQ(route["type"], Json(2));
  EXPECT_EQ(route["eventRoot_Scenario_List"]["data"][0]["title"], Json("Kept"));
}

TEST_F(RecordEditors, AListThatCannotBeReadWholeShowsNoRows) {
  const std::pair<const char*, Fault> faults[] = {
      {"GetItemRegistrationList", Fault::DropBefore()},
      {"GetItemRegistrationList", Fault::Answer(200, "{}")},
      {"GetItemRegistrationList", Fault::Answer(200, R"(["ItemRegistration_1.json","missing.json"])")},
      {"GetItemRegistrationData", Fault::Garble()}};
  for (const auto& [endpoint, fault] : faults) {
    server.Inject(PathOf(endpoint), fault);
    TapEach({"ItemList"});
    EXPECT_EQ(RowCount(), 0) << endpoint;
    TapEach({"Back"});
  }
}

// Numbers, so that the number fields keep them too.
TEST_F(RecordEditors, WhatEveryFieldHoldsIsSaved) {
  const std::pair<const char*, const char*> editors[] = {
      {"ShopList", "ShopRegistration"}, {"CommentList", "CommentRegistration"}, {"ItemList", "ItemRegistration"}};
  for (const auto& [list, kind] : editors) {
    TapEach({list, "New"});
    std::vector<std::string> typed;
    for (const Object* field : screens::Loaded(screens::ActiveName())->Descendants()) {
      if (!field->IsActive() || !field->Get<InputField>()) continue;
      typed.push_back(std::to_string(7001 + typed.size()));
      Fill(field->name, typed.back());
    }
    TapEach({"Save"});
    const std::string saved = LastUpload(std::string("UpLoad") + kind);
    for (const std::string& number : typed) EXPECT_TRUE(Contains(saved, number)) << kind << " " << number;
    TapEach({"Back"});
  }
}

TEST_F(RecordEditors, TheImagePreviewShowsPicturesAndNothingElse) {
  TapEach({"ItemList", "button_hensyu"});
  const Image& preview = *game.Find("itemImage").Get<Image>();
  EXPECT_TRUE(preview.sprite);

  // Bytes after its end do not harm a picture, and here they bring it to the length that means "no image".
  std::string padded = EncodePng({1, 1, {0, 0, 0, 255}});
  while (CharacterCount(padded) < 512) padded += ' ';
  const std::string name = ValueOf("inputfield_itemImageURL");
  const std::string none = "The server has no image “" + name + "”.";
  const std::tuple<std::string, bool, std::string> answers[] = {
      {padded, false, none},
      {padded + " ", true, "“GetImageData.php” was answered."},
      {"", false, none},
      {"no picture", false, "“" + name + "” could not be read as a picture."}};
  for (const auto& [body, shown, told] : answers) {
    server.Inject(PathOf("GetImageData"), Fault::Answer(200, body));
    TapEach({"GetImage"});
    EXPECT_EQ(preview.sprite != nullptr, shown) << body.size();
    EXPECT_EQ(preview.Owner().size, shown ? Vec2(1, 1) : Vec2(300, 300));
    EXPECT_EQ(game.TextOf("Failure"), told);
  }
}

TEST(PreviewSize, ShrinksInSinglePrecision) {
  const std::pair<Vec2, Vec2> cases[] = {{{1800, 600}, {900, 300}},
                                         {{800, 600}, {400, 300}},
                                         {{600, 200}, {600, 200}},
                                         {{1920, 1080}, {533, 300}},
                                         {{2000, 100}, {899, 44}}};
  for (const auto& [picture, shown] : cases) EXPECT_EQ(PreviewSize(picture), shown) << picture.x;
}

TEST_F(RecordEditors, LocalPicturesTakeTheDecodersSize) {
  files::Write(home / "two.png", EncodePng({2, 1, std::vector<uint8_t>(8, 255)}));
  files::Write(home / "short.png", "PNG");
  EXPECT_EQ(GetTexture2DorSprite::SpriteFromFile(home / "two.png")->size, Vec2(2, 1));
  EXPECT_EQ(GetTexture2DorSprite::Texture2DFromFile(folders::Resources() + "/backdrop/paper.jpg")->Size(),
            screens::kPortrait);
  EXPECT_FALSE(GetTexture2DorSprite::SpriteFromFile(home / "short.png"));
  EXPECT_FALSE(GetTexture2DorSprite::SpriteFromFile(home / "missing.png"));
}

TEST_F(RecordEditors, TheDecoderKeepsThePadding) {
  const auto ciphered =
      cipher::EncryptAes128Cbc("apple", settings.itemCipherKey, settings.itemCipherIV, cipher::Padding::kZeros);
  EXPECT_EQ(ItemManager::Aes256CBCDecode(ciphered.value()), "apple" + std::string(11, '\0'));
  EXPECT_FALSE(ItemManager::Aes256CBCDecode("short"));
}

}  // namespace
}  // namespace orchard::tools
