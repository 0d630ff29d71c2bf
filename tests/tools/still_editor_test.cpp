/*
 * Exercises the editor of still registrations, whose rows are loaded from numbered files on the
 * server, changed, and registered there again. Rows() reads what the editor shows and the uploads
 * show what it sends, so the tests can compare the two. Opening the editor loads file 1 with its
 * three rows, and index 0 of the drop-down stands for that file. A fault must be injected before
 * the tap whose request it is meant for.
 */
#include "tools/stills/create_still_manager.h"
#include "tools_test.h"
#include "ui/kit/sound.h"

namespace orchard::tools {
namespace {

class StillEditor : public ToolsTest {
 protected:
  StillEditor() { TapEach({"StillManager"}); }

  // Each row as its number label and its file name.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& row : FindComponent<CreateStillManager>()->stillRegistrationList) {
      const std::string file = row->Owner().Find("stillFileName")->Get<InputField>()->Value();
      // A row without a file name gives its label alone, such as “Still 4”.
      rows.push_back(file.empty() ? row->stillNoText->text : row->stillNoText->text + " " + file);
    }
    return rows;
  }
  void MoveFirstRow(std::string_view position) {
    Fill("stillRegistration/Position", position);
    game.Key("return");
  }

  // The names of the sounds that the controls played, once a test listens.
  std::vector<std::string> sounds;
};

TEST_F(StillEditor, RowsAreInsertedMovedAndDeleted) {
  // The rows start as cg_ren, cg_julian, cg_theo. A position past the end counts as the last, so
  // 99 puts cg_ren third.
  MoveFirstRow("99");
  EXPECT_THAT(Rows(), ElementsAre("Still 1 cg_julian", "Still 2 cg_theo", "Still 3 cg_ren"));
  MoveFirstRow("2");
  // Text that is no number moves nothing and stays in the field.
  MoveFirstRow("two");
  EXPECT_EQ(ValueOf("stillRegistration/Position"), "two");
  TapEach({"stillRegistration/Delete"});
  EXPECT_EQ(game.TextOf("DropChanges/Text"),
            "Remove “Still 1 (cg_theo)”? Once you register, it is gone from file 1 too.");
  TapEach({"DropChanges/Keep"});
  EXPECT_EQ(Rows().size(), 3) << "the bin asks first";
  // Dropping cg_theo leaves cg_julian and cg_ren. AddFirst puts an empty row in front, Add one at
  // the end, and the labels are numbered anew.
  TapEach({"stillRegistration/Delete", "DropChanges/Drop", "AddFirst", "Add"});
  EXPECT_THAT(Rows(), ElementsAre("Still 1", "Still 2 cg_julian", "Still 3 cg_ren", "Still 4"));
  TapEach({"Save"});
  EXPECT_EQ(LastRecord("UpLoadStillRegistration")["data"][2]["openThumnail"], Json("th_cg_ren"));
}

TEST_F(StillEditor, ADoubleClickOnRegisterRegistersOnce) {
  const Vec2 save = game.CentreOf("Save");
  for (int click = 0; click < 2; ++click) {
    game.TapAt(save);
    // The answer is in before the second click comes, so ignoring clicks just while a request runs
    // would not be enough.
    game.Wait(6);
    EXPECT_EQ(Sent("UpLoadStillRegistration").size(), 1) << "answered before the second click";
  }
  game.Settle();
  EXPECT_EQ(Sent("UpLoadStillRegistration").size(), 1);
  TapEach({"Save"});
  EXPECT_EQ(Sent("UpLoadStillRegistration").size(), 2) << "a later click registers again";
}

TEST_F(StillEditor, AFileThatDoesNotExistYetIsEmptyAndCanBeSaved) {
  Choose("dropdown_RegistrationFile", 2);
  EXPECT_TRUE(Rows().empty());
  TapEach({"Add"});
  // Each field gets its own name as its value, so a mix-up of two fields would show in the JSON.
  for (const char* field : {"stillFileName", "thumnail_default", "thumnail_close", "thumnail_open"}) Fill(field, field);
  Choose("openType", 1);
  // The second added row is not registered, so Load drops it and brings back the one that was
  // saved.
  TapEach({"Save", "Add", "Load", "DropChanges/Drop"});
  EXPECT_EQ(Sent("UpLoadStillRegistration")[0].attachments[0].fileName, "StillRegistration_3.json");
  EXPECT_EQ(LastUpload("UpLoadStillRegistration"),
            R"({"data":[{"stillFileName":"stillFileName","openType":1,"defaultThumnail":"thumnail_default",)"
            R"("closeThumnail":"thumnail_close","openThumnail":"thumnail_open"}]})");
  EXPECT_THAT(Rows(), ElementsAre("Still 1 stillFileName"));
}

TEST_F(StillEditor, AFailedLoadKeepsTheRows) {
  for (const Fault& fault : {Fault::Answer(500), Fault::DropBefore(), Fault::Garble(), Fault::Answer(200)}) {
    server.Inject(PathOf("GetStillRegistrationData"), fault);
    TapEach({"Load"});
    EXPECT_EQ(Rows().size(), 3);
  }
  // One load when the editor opened and one for each of the four faults.
  EXPECT_EQ(Sent("GetStillRegistrationData").size(), 5);
}

TEST_F(StillEditor, AFileThatCouldNotBeLoadedIsNotOverwritten) {
  server.Inject(PathOf("GetStillRegistrationData"), Fault::DropBefore());
  Choose("dropdown_RegistrationFile", 1);
  // A save now would overwrite file 2 with rows that were not loaded from it.
  EXPECT_FALSE(game.CanTap("Save"));
  // The fault is spent, so this load succeeds and frees Save. File 2 has no rows.
  TapEach({"Load", "Save"});
  EXPECT_EQ(LastUpload("UpLoadStillRegistration"), R"({"data":[]})");
}

TEST_F(StillEditor, AnotherFileReplacesChangedRowsOnlyWhenTheAuthorSaysSo) {
  kit::soundPlayer = [this](const std::string& name) { sounds.push_back(name); };
  Choose("dropdown_RegistrationFile", 1);
  EXPECT_TRUE(Rows().empty());
  Choose("dropdown_RegistrationFile", 0);
  Fill("stillFileName", "cg_changed");
  Choose("dropdown_RegistrationFile", 2);
  EXPECT_TRUE(game.Sees("DropChanges"));
  EXPECT_TRUE(game.SeesText("file 3"));
  // Counted while the question is open, to show that Keep loads nothing.
  const size_t loads = Sent("GetStillRegistrationData").size();
  TapEach({"DropChanges/Keep"});
  EXPECT_EQ(game.Find("dropdown_RegistrationFile").Get<DropDown>()->Index(), 0);
  EXPECT_EQ(Rows().front(), "Still 1 cg_changed");
  EXPECT_EQ(Sent("GetStillRegistrationData").size(), loads);

  Choose("dropdown_RegistrationFile", 2);
  TapEach({"DropChanges/Drop"});
  EXPECT_TRUE(Rows().empty());
  TapEach({"Add", "Save"});
  Choose("dropdown_RegistrationFile", 0);
  EXPECT_FALSE(game.Sees("DropChanges"));
  // cg_changed was dropped without being registered, so the server still has the first name.
  EXPECT_EQ(Rows().front(), "Still 1 cg_ren");
  EXPECT_THAT(sounds, testing::IsEmpty());
}

}  // namespace
}  // namespace orchard::tools
