// A rename survives a loss of power only once its folder is written out too. The program's own `fsync` stands in
// front of the system's, so that the test sees which folders are synced.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <mutex>

#include "engine/storage/files.h"
#include "support/scratch_folder.h"

namespace {

std::mutex syncedGuard;
std::vector<std::string> synced;

}  // namespace

extern "C" int fsync(int descriptor) {
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  char path[PATH_MAX];
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path - 1);
  if (length > 0) {
    const std::lock_guard lock(syncedGuard);
    synced.emplace_back(path, length);
  }
  return system(descriptor);
}

namespace orchard {
namespace {

std::vector<std::string> TakeSynced() {
  const std::lock_guard lock(syncedGuard);
  return std::exchange(synced, {});
}

TEST(Files, EveryRenameIsWrittenOutWithItsFolder) {
  const ScratchFolder scratch;
  const std::string kept = scratch / "kept";
  const std::string other = scratch / "other";
  ASSERT_TRUE(files::CreateFolder(kept) && files::CreateFolder(other));
  const std::string keptFolder = std::filesystem::canonical(kept);
  const std::string otherFolder = std::filesystem::canonical(other);
  TakeSynced();

  ASSERT_TRUE(files::Write(kept + "/a", "x"));
  EXPECT_THAT(TakeSynced(), testing::ElementsAre(keptFolder));
  ASSERT_TRUE(files::Move(kept + "/a", other + "/b"));
  EXPECT_THAT(TakeSynced(), testing::ElementsAre(otherFolder));

  // A rename that fails changes no folder.
  EXPECT_FALSE(files::Move(kept + "/missing", other + "/d"));
  EXPECT_THAT(TakeSynced(), testing::IsEmpty());
}

}  // namespace
}  // namespace orchard
