#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

using testing::ElementsAre;

TEST(Files, WritesListsAndDeletes) {
  const ScratchFolder scratch;
  const std::string& root = scratch.Path();
  for (const char* name : {"/b/c/d", "/z", "/a"}) ASSERT_TRUE(files::Write(root + name, std::string("x\0y", 3)));
  EXPECT_EQ(files::Read(root + "/z"), std::string("x\0y", 3));
  EXPECT_FALSE(files::Read(root + "/b"));
  EXPECT_FALSE(files::Write(root + "/b", "a folder is in the way"));
  EXPECT_THAT(files::List(root), ElementsAre(root + "/a", root + "/b/c/d", root + "/z"));
  EXPECT_THAT(files::ListFolders(root, files::Depth::kTop), ElementsAre(root + "/b"));
  EXPECT_TRUE(files::Delete(root + "/b"));
  EXPECT_THAT(files::List(root + "/b"), ElementsAre());
}

TEST(Files, AnOutsideNameCannotLeaveItsFolder) {
  EXPECT_EQ(files::SafeJoin("/cache", "bg/a+b=..png"), "/cache/bg/a+b=..png");
  for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/x", "a\\b", "a\n", "a/"}) {
    EXPECT_FALSE(files::SafeJoin("/cache", name)) << name;
  }
}

struct Preferences : testing::Test {
  Preferences() { folders::SetHome(scratch.Path()); }

  const ScratchFolder scratch;
  const std::string file = scratch.Path() + "/preferences/preferences.json";
};

TEST_F(Preferences, SavedValuesKeepTheirTypesAndArePrivate) {
  prefs::SetInt("count", -3);
  prefs::SetFloat("whole", 1);
  prefs::SetFloat("volume", 0.1f);
  prefs::SetString("name", "レン");
  ASSERT_TRUE(prefs::Save());
  prefs::SetInt("unsaved", 1);
  prefs::Reload();
  EXPECT_EQ(prefs::GetInt("count"), -3);
  EXPECT_EQ(prefs::GetFloat("whole"), 1);
  EXPECT_EQ(prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs::GetString("name"), "レン");
  EXPECT_EQ(prefs::GetInt("whole", 7), 7);
  EXPECT_FALSE(prefs::HasKey("unsaved"));
  struct stat status{};
  stat(file.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600);
}

TEST_F(Preferences, AnUnreadableFileIsSetAside) {
  files::Write(file, "{\"token\": \"abc");
  prefs::SetInt("count", 1);
  ASSERT_TRUE(prefs::Save());
  EXPECT_EQ(files::Read(file + ".unreadable-1"), "{\"token\": \"abc");
}

TEST_F(Preferences, AKillDuringSavesLeavesAWholeFile) {
  const std::string ballast(100'000, 'x');
  prefs::SetString("ballast", ballast);
  ASSERT_TRUE(prefs::Save());
  for (int round = 1; round <= 10; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {  // saves until it is killed
        prefs::SetInt("count", prefs::GetInt("count") + 1);
        prefs::Save();
      }
    }
    usleep(round * 3000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    prefs::Reload();
    ASSERT_TRUE(prefs::GetString("ballast") == ballast);
  }
}

}  // namespace
}  // namespace orchard
