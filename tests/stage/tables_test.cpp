/*
 * Feeds short hand-written tables and script lines to the stage's parsers and compares the
 * results, with no screen and no running game. The first tests build a Cast of their own. Those of
 * the built-in tables go through StageTables::Shared(), and for that they point the process-wide
 * content folder at a scratch folder for as long as the fixture lives.
 */
#include <gmock/gmock.h>

#include "engine/base/frame_time.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "stage/characters/template_cache.h"
#include "stage/faces/face_setting.h"
#include "stage/script/cast.h"
#include "stage/script/character_words.h"
#include "stage/script/stage_table.h"
#include "stage/script/stage_tables.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(FaceWords, TheLastLineThatSetsAValueWins) {
  Cast cast;
  cast.InitFaceInfo(
      "; comment\n \n笑\tface=1 "
      "\tfacestr=grin\n怒\tface=4\n照\tcheek=1\nglued\tface=3\tcheek=1\nnamed\tfacestr=x\nbare\n");
  // The order of the table decides, not that of the tag: 怒 stands below 笑, so its 4 replaces the 1
  // although 笑 comes later in the tag. 怒 sets no face string, so grin stays.
  EXPECT_THAT(cast.CheckFace("[A 怒 笑 照]"), FieldsAre(4, "grin", 1));
  // Words match whole, so 笑顔 is not 笑, and the row bare sets nothing. What no row sets stays at -1
  // or empty.
  EXPECT_THAT(cast.CheckFace("[A 笑顔 bare]"), FieldsAre(-1, "", -1));
  EXPECT_THAT(cast.CheckFace("[A glued]"), FieldsAre(0, "", 1)) << "a tab does not end a value";
  EXPECT_THAT(cast.CheckFace("[A named]"), FieldsAre(0, "x", -1)) << "the face key also finds the face string's";
}

TEST(CastTable, LooksSelectFilesAndIndicesOutlastAReload) {
  Cast cast;
  cast.InitCharaInfo(
      "charaname\tA\ndress\t私服\t正面\tf=\"a1.object\"\ndress\t私服\t横\tf=\"a2.png\"\tg=\"side.object\"\n"
      "dress\t制服\t正面\tf=\"a3.object\"\ndress\tshort\ncharaname\tNaked\n");
  const int a = *cast.IndexOf("A");
  EXPECT_THAT(cast.CharaDic["A"], FieldsAre(ElementsAre("私服", "制服"), ElementsAre("正面", "横")));
  // 横 replaces the second part of the look. 水着 is in no row of A, so 私服 stays, and the pair
  // selects the row with a2.png.
  const Look look = cast.LookAfter(a, {"私服", "正面"}, "[A 横 水着]");
  EXPECT_EQ(cast.GetBustUpFileName(a, look), "a2.png");
  EXPECT_EQ(cast.GetBustUpFaceFileName(a, look), "side.object");
  EXPECT_EQ(cast.GetBustUpFileName(a, {"私服"}), "");
  // Naked has no dress row, so its tag does not count.
  EXPECT_THAT(cast.TaggedIn("[Naked 出][A 出]"), ElementsAre(a));

  Cast later;
  later.InitCharaInfo("charaname\tB\ndress\td\tr\tf=\"b\"\ncharaname\tA\ndress\td\tr\tf=\"a\"\n");
  // A keeps its index although B now comes first: indices belong to names and outlast the Cast
  // that gave them.
  EXPECT_EQ(later.IndexOf("A"), a);
  EXPECT_GT(later.IndexOf("B"), a);

  EXPECT_EQ(GetCharaStateDress("[A 服2 服]", {"服", "服2"}), "服2");
  EXPECT_EQ(FaceFileFor("a1.object", ""), "a1_face.object");
  EXPECT_EQ(TemplateTypeOf("x/common_typeB.any"), CharaTemplateType::CommonTypeB);
  EXPECT_EQ(TemplateTypeOf("Common_TypeB.object"), CharaTemplateType::Designated);
}

// A place and a character as the built-in tables give them, in a content folder of the test's own.
class BuiltInTables : public testing::Test {
 protected:
  BuiltInTables() { folders::SetContent(content.Path()); }
  // Runs before the scratch folder member is destroyed, so the setting no longer points there by
  // then.
  ~BuiltInTables() override { folders::SetContent(before); }

  static void Write(const std::string& place, const std::string& character) {
    files::Write(folders::Resources() + "/Json/stage.json",
                 R"({"stagedata": [{"stageName": ")" + place + R"(", "fileName": "bg_)" + place + R"("}]})");
    files::Write(folders::Resources() + "/chara/chara_info.txt",
                 "charaname\t" + character + "\ndress\td\tr\tf=\"x\"\n");
  }
  // Returned by value, because the tables may go with the temporary that holds them.
  static std::string FirstPlace() { return StageTables::Shared()->stages.stagedata.at(0).stageName; }
  static bool InCast(const std::string& character) { return StageTables::Shared()->cast.CharaDic.contains(character); }

  const std::string before = folders::Content();
  const ScratchFolder content;
};

TEST_F(BuiltInTables, AreSharedWhileHeldInTheirFrameAndReadAgainAfter) {
  Write("森", "Ren");
  {
    const auto held = StageTables::Shared();
    Write("海", "Ren");
    EXPECT_EQ(StageTables::Shared(), held);
    EXPECT_EQ(FirstPlace(), "森");
  }
  // The frame is still the same, but nothing holds the tables any more, so the changed file is
  // read.
  EXPECT_EQ(FirstPlace(), "海");
  EXPECT_TRUE(InCast("Ren"));

  {
    // The quick-save slot keeps the record of a scenario; the next one, in a later frame, reads its own places.
    const auto kept = StageTables::Shared();
    frame::Advance(frame::kFixedStep);
    Write("湖", "Ren");
    EXPECT_EQ(FirstPlace(), "湖");
  }

  const ScratchFolder other;
  folders::SetContent(other.Path());
  Write("川", "Theo");
  EXPECT_EQ(FirstPlace(), "川");
  EXPECT_TRUE(InCast("Theo"));
  EXPECT_FALSE(InCast("Ren"));
}

TEST(CharacterWords, PositionsAndTimesOfDay) {
  const std::pair<const char*, std::optional<int>> positions[] = {
      {"[A 右]", 253},    {"[A 左]", -253},   {"[A 右外７]", 1800},      {"[A 左中]", -100},
      {"[A 右 左]", 253}, {"[A 中 左中]", 0}, {"[A 出右]", std::nullopt}};
  // nullopt means that no position word stands by itself, as with 出右. It is distinct from 0, the
  // position that 中 gives.
  for (const auto& [line, x] : positions) EXPECT_EQ(CheckAndGetBustPosition(line, 1280), x) << line;
  EXPECT_EQ(CheckAndGetBustPosition("[A 右]"), 142);

  EXPECT_TRUE(CheckBustUpShowAndHide("[A しゃがみ消遅]"));
  EXPECT_FALSE(HasEntryWord("[A しゃがみ消遅]"));
  EXPECT_FALSE(CheckBustUpShowAndHide("[A 笑顔 出速]"));

  EXPECT_EQ(StageTimeIn("[lake 夕方]"), "_b");
  EXPECT_EQ(StageTimeIn("[lake 深夜（消灯）]"), "_e");
  EXPECT_EQ(StageTimeIn("[lake]"), std::nullopt);
}

TEST(FaceSetting, NamesFollowTheLineTheSideAndTheCostume) {
  struct Case {
    const char* face;
    Feature feature;
    const char* line;
    std::vector<std::string> names;
  };
  const std::string none = "alphaOnly";
  // Each field after the first takes the place of the last part of the face: x turns a_b_c_d into
  // a_b_c_x. The feature fixes the number of names, three for the eye and four for the mouth, so a
  // surplus field is dropped and an absent one becomes alphaOnly.
  const Case cases[] = {
      {"a_b_c_d", Feature::kEye, "smile,x,,z,extra", {"a_b_c_x", "a_b_c_", "a_b_c_z"}},
      {"a_b_c_d", Feature::kMouth, "half,x", {"a_b_c_x", none, none, none}},
      {"a_b_c_d", Feature::kEyebrow, "none,,y,z", {none, none, none}},
      {"a_b_c_L_x", Feature::kEye, "e,open,Low", {"a_b_c_open_L", "a_b_c_Low", none}},
      {"a_b_c_L_x", Feature::kChin, "e,open,Lip", {"a_b_c_open_L", "a_b_c_Lip", none, none}},
      {"a_b_c_水着",
       Feature::kChin,
       "e,夏服_o,制服_冬服_o,Lip",
       {"a_b_c_水着_o", "a_b_c_制服_水着_o", "a_b_cip", none}},
  };
  for (const auto& [face, feature, line, names] : cases) {
    NameTable table(1);
    ApplyFaceSetting(line, face, feature, table);
    EXPECT_EQ(table[0], names) << face << " " << line;
  }

  NameTable table(3, {"kept"});
  // Text line n fills row n. Row 2 keeps its names although e,y is well formed, so reading ends at
  // the line without a comma instead of passing over it.
  ApplyFaceSetting("e,x\nno comma\ne,y", "a_b_c_d", Feature::kEye, table);
  EXPECT_THAT(table, ElementsAre(ElementsAre("a_b_c_x", none, none), ElementsAre("kept"), ElementsAre("kept")));
}

}  // namespace
}  // namespace orchard
