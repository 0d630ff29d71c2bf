/*
 * Checks file access, the background writer and the preferences on a real disk, in a scratch
 * folder for each test. Preferences live in memory for the whole process: setters change them
 * there, a save writes them to one file and a reload reads that file again. The fixture therefore
 * points the home folder at its scratch folder before a test touches them. Failures are made by
 * putting a folder in the file's place, by a small full or locked disk, by simulated read errors
 * and by killing a saving process.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/storage/write_behind.h"
#include "support/scratch_folder.h"
#include "support/small_disk.h"

namespace orchard {
namespace {

using testing::ElementsAre;

TEST(Files, WritesListsAndDeletes) {
  const ScratchFolder scratch;
  const std::string& root = scratch.Path();
  // Missing parent folders are created on the way, and the zero byte inside the text must survive.
  for (const char* name : {"/b/c/d", "/z", "/a"}) ASSERT_TRUE(files::Write(root + name, std::string("x\0y", 3)));
  EXPECT_EQ(files::Read(root + "/z"), std::string("x\0y", 3));
  EXPECT_FALSE(files::Read(root + "/b"));
  EXPECT_FALSE(files::Write(root + "/b", "a folder is in the way"));
  // The files were written in another order, so this also holds the list to being sorted and
  // reaching into subfolders.
  EXPECT_THAT(files::List(root), ElementsAre(root + "/a", root + "/b/c/d", root + "/z"));
  EXPECT_THAT(files::ListFolders(root, files::Depth::kTop), ElementsAre(root + "/b"));
  EXPECT_TRUE(files::Delete(root + "/b"));
  EXPECT_THAT(files::List(root + "/b"), ElementsAre());
}

TEST(Files, AnOutsideNameCannotLeaveItsFolder) {
  // Two dots inside a longer name are harmless; only a whole part made of them climbs out of the
  // folder.
  EXPECT_EQ(files::SafeJoin("/cache", "bg/a+b=..png"), "/cache/bg/a+b=..png");
  for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/x", "a\\b", "a\n", "a/"}) {
    EXPECT_FALSE(files::SafeJoin("/cache", name)) << name;
  }
}

TEST(WriteBehind, TheNewestBytesWinAndAFailureIsToldOnce) {
  const ScratchFolder scratch;
  const std::string file = scratch.Path() + "/kept";
  files::WriteBehind writer;
  for (const char* bytes : {"1", "2", "3"}) writer.Later(file, bytes, files::Access::kShared);
  // A direct write overtakes the ones still waiting for the same file, which must not replace its
  // bytes later.
  ASSERT_TRUE(writer.Now(file, "4", files::Access::kShared));
  writer.Finish();
  EXPECT_EQ(files::Read(file), "4");  // the older bytes, if still under way, do not come after
  writer.Later(file, "5", files::Access::kShared);
  writer.Finish();
  EXPECT_EQ(files::Read(file), "5");
  EXPECT_FALSE(writer.TakeFailure());

  // The parent of this path is a plain file, so the write cannot succeed. Asking for the failure
  // also clears it, which is why the second question gets no.
  writer.Later(file + "/below a file", "6", files::Access::kShared);
  writer.Finish();
  EXPECT_TRUE(writer.TakeFailure());
  EXPECT_FALSE(writer.TakeFailure());
  EXPECT_FALSE(writer.Now(file + "/below a file", "7", files::Access::kShared));
}

TEST(WriteBehind, WhatWaitsIsWrittenBeforeTheWriterEnds) {
  const ScratchFolder scratch;
  {
    files::WriteBehind writer;
    // Only the last round is certain to be seen on disk. The closing brace ends the writer, which
    // must write what still waits before it goes.
    for (int round = 0; round < 20; ++round) writer.Later(scratch.Path() + "/kept", std::to_string(round), {});
  }
  EXPECT_EQ(files::Read(scratch.Path() + "/kept"), "19");
}

struct Preferences : testing::Test {
  Preferences() { folders::SetHome(scratch.Path()); }

  const ScratchFolder scratch;
  // Built from the scratch path, so it must stay declared after the scratch folder.
  const std::string file = scratch.Path() + "/preferences/preferences.json";
};

TEST_F(Preferences, SavedValuesKeepTheirTypesAndArePrivate) {
  prefs::SetInt("count", -3);
  prefs::SetFloat("whole", 1);
  prefs::SetFloat("volume", 0.1f);
  prefs::SetString("name", "レン");
  ASSERT_TRUE(prefs::SaveNow());
  prefs::SetInt("unsaved", 1);
  prefs::Reload();
  EXPECT_EQ(prefs::GetInt("count"), -3);
  EXPECT_EQ(prefs::GetFloat("whole"), 1);
  EXPECT_EQ(prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs::GetString("name"), "レン");
  // A whole number saved as a float stays a float, so asking for it as an integer gives the
  // default of 7.
  EXPECT_EQ(prefs::GetInt("whole", 7), 7);
  EXPECT_FALSE(prefs::HasKey("unsaved"));
  struct stat status{};
  stat(file.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600);
}

TEST_F(Preferences, ASaveInTheBackgroundIsReadBackAndOfferedAgainWhenItFailed) {
  prefs::SetInt("count", 1);
  prefs::Save();
  prefs::Reload();  // waits for the writer
  EXPECT_EQ(prefs::GetInt("count"), 1);

  ASSERT_TRUE(files::Delete(file));
  // Creating a file below this path turns the path itself into a folder, which a save cannot
  // replace.
  ASSERT_TRUE(files::Write(file + "/in the way", ""));  // a folder where the file should be
  prefs::SetInt("count", 2);
  prefs::Save();
  EXPECT_FALSE(prefs::SaveNow());  // finds the failed write and tries again
  ASSERT_TRUE(files::Delete(file));
  // No value has changed since the failed save; it succeeds only if the values are still marked as
  // unsaved.
  EXPECT_TRUE(prefs::SaveNow());
  prefs::Reload();
  EXPECT_EQ(prefs::GetInt("count"), 2);
}

TEST_F(Preferences, AnUnreadableFileIsSetAside) {
  files::Write(file, "{\"token\": \"abc");
  // Nothing reloads explicitly here, so the setter or the save has to notice the broken file and
  // keep a copy before it is replaced.
  prefs::SetInt("count", 1);
  ASSERT_TRUE(prefs::SaveNow());
  EXPECT_EQ(files::Read(file + ".unreadable-1"), "{\"token\": \"abc");
}

TEST_F(Preferences, OnAFullOrLockedDiskTheValuesWaitAndAreSavedOnceTheDiskTakesThem) {
  const SmallDisk disk(scratch.Path() + "/preferences");
  // Skips with the reason where the small disk cannot be set up.
  if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
  prefs::SetInt("count", 1);
  ASSERT_TRUE(prefs::SaveNow());
  EXPECT_EQ(prefs::SaveTrouble(), prefs::Trouble::kNone);

  disk.Fill();
  EXPECT_FALSE(prefs::CanSave());  // though nothing changed
  prefs::SetInt("count", 2);
  prefs::Save();
  EXPECT_TRUE(prefs::Unsaved());
  EXPECT_EQ(prefs::SaveTrouble(), prefs::Trouble::kNoSpace);
  EXPECT_FALSE(prefs::SaveNow());
  EXPECT_EQ(prefs::GetInt("count"), 2);
  disk.Free();
  // The retry has to save the waiting value by itself, with no setter or save call in between.
  prefs::Retry();
  EXPECT_FALSE(prefs::Unsaved());
  EXPECT_EQ(prefs::SaveTrouble(), prefs::Trouble::kNone);

  disk.SetReadOnly(true);
  prefs::SetInt("count", 3);
  EXPECT_FALSE(prefs::SaveNow());
  EXPECT_EQ(prefs::SaveTrouble(), prefs::Trouble::kReadOnly);
  disk.SetReadOnly(false);
  EXPECT_TRUE(prefs::SaveNow());
  prefs::Reload();
  EXPECT_EQ(prefs::GetInt("count"), 3);
}

struct Damage {
  const char* name;
  std::string bytes;
  int readError;  // simulated, since the owner may read any file
  prefs::Found found;
  std::string token;  // what comes back whole
  // Stays -1 when no id is recovered; the test also takes this to mean that nothing at all was.
  int id = -1;

  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedPreferences : public Preferences, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPreferences, AreSetAsideKeepingWhatIsWhole) {
  const Damage& damage = GetParam();
  ASSERT_TRUE(files::Write(file, damage.bytes));
  files::Simulate({file, damage.readError, 0});
  prefs::Reload();
  // Ends the simulated error before the file is used again, or the later reload would meet it too.
  files::Simulate({});
  EXPECT_EQ(prefs::LastFound(), damage.found);
  EXPECT_EQ(prefs::GetString("token"), damage.token);
  EXPECT_EQ(prefs::GetInt("id", -1), damage.id);
  EXPECT_THAT(prefs::SetAsideCopies(), ElementsAre(file + ".unreadable-1"));
  EXPECT_EQ(files::Read(file + ".unreadable-1"), damage.bytes);

  ASSERT_TRUE(prefs::SaveNow());
  prefs::Reload();
  // Recovered values are written to a new file, which the reload finds. With nothing recovered, as
  // for the empty file, there is no file to find afterwards.
  EXPECT_EQ(prefs::LastFound(), damage.id != -1 ? prefs::Found::kFile : prefs::Found::kNothing);
  EXPECT_EQ(prefs::GetString("token"), damage.token);
}

// The first two rows cut the same text at different places: after the token both id and token come
// back, while within it the half token "ab" is dropped and only the id of 12 remains. In the last
// two rows the bytes are whole and only the simulated error keeps them from being read.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPreferences,
    testing::Values(Damage{"CutAfterTheToken", R"({"id": 12, "token": "a\"b", "volume": 0.)", 0, prefs::Found::kDamaged,
                           "a\"b", 12},
                    Damage{"CutInTheToken", R"({"id": 12, "token": "ab)", 0, prefs::Found::kDamaged, "", 12},
                    Damage{"Empty", "", 0, prefs::Found::kDamaged, ""},
                    Damage{"Zeros", std::string(64, '\0'), 0, prefs::Found::kDamaged, ""},
                    Damage{"NotReadable", R"({"id":12,"token":"abc"})", EACCES, prefs::Found::kNotAllowed, ""},
                    Damage{"ReadFails", R"({"id":12,"token":"abc"})", EIO, prefs::Found::kUnreadable, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(Preferences, AKillDuringSavesLeavesAWholeFile) {
  // A large value lengthens each write, so that a kill is more likely to land in the middle of
  // one.
  const std::string ballast(100'000, 'x');
  prefs::SetString("ballast", ballast);
  ASSERT_TRUE(prefs::SaveNow());
  for (int round = 1; round <= 10; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never leave its loop, or it would run the rest of the tests a second time.
    if (child == 0) {
      for (;;) {  // saves until it is killed
        prefs::SetInt("count", prefs::GetInt("count") + 1);
        prefs::SaveNow();
      }
    }
    // The wait grows from 3 to 30 milliseconds, so the kills fall at different moments of a save.
    usleep(round * 3000);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it cannot write while the file is read.
    waitpid(child, nullptr, 0);
    prefs::Reload();
    // Compared inside a plain condition, so a failure does not print both long texts.
    ASSERT_TRUE(prefs::GetString("ballast") == ballast);
  }
}

}  // namespace
}  // namespace orchard
