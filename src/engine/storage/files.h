// Whole files and folders, and files written piece by piece. Nothing here throws; a failed change is logged and
// reported as false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard::files {

enum class Access { kShared, kOwnerOnly };
enum class Depth { kTop, kAll };

bool Exists(const std::string& file);
bool FolderExists(const std::string& folder);
std::optional<int64_t> Size(const std::string& file);
// Seconds since 1970, UTC.
std::optional<int64_t> ModifiedTime(const std::string& file);
// The bytes that the game may still write on the file system that holds `folder`.
std::optional<int64_t> FreeSpace(const std::string& folder);

std::optional<std::string> Read(const std::string& file);
// At most the first `count` bytes.
std::optional<std::string> ReadStart(const std::string& file, size_t count);
// Creates missing folders and replaces the file atomically: a crash leaves the old or the new bytes, whole.
bool Write(const std::string& file, std::string_view bytes, Access access = Access::kShared);
bool Move(const std::string& from, const std::string& to);
bool CreateFolder(const std::string& folder);
// Deletes a file, or a folder with all it holds. True when nothing of that name is left.
bool Delete(const std::string& path);

// Why the last failed read or change on this thread failed, as an errno value; 0 before any failure.
int LastError();
// Why the folder, which is made when it is missing, takes no file, as an errno value; 0 when it takes one. It tries.
int WriteError(const std::string& folder);

// For tests: every later read and change below `folder` fails with these errno values, as a full, read-only or locked
// disk would make it (0: that kind works). An empty folder ends it.
struct Fault {
  std::string folder;
  int onRead = 0;
  int onWrite = 0;
};
void Simulate(Fault fault);

// Counts the calls above that may have made, moved or deleted a folder, so that a kept listing of folders can tell
// whether the game changed them since.
uint64_t FolderChanges();

// Paths that begin with `folder`, sorted. A missing folder is empty.
std::vector<std::string> List(const std::string& folder, Depth depth = Depth::kAll);
std::vector<std::string> ListFolders(const std::string& folder, Depth depth = Depth::kAll);

// The one way to put an outside name below a folder. The name may go through sub-folders; it is refused when it is
// absolute, has an empty, "." or ".." step, or holds a backslash or a control character.
std::optional<std::string> SafeJoin(const std::string& folder, std::string_view name);

// A file that is written piece by piece under a passing name and appears, whole, only when committed.
class StagedFile {
 public:
  explicit StagedFile(std::string path, Access access = Access::kShared);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  bool Append(std::string_view bytes);
  bool Commit();

 private:
  bool Fail();
  void Discard();

  std::string path_;
  std::string passingPath_;
  int descriptor_ = -1;
};

}  // namespace orchard::files
