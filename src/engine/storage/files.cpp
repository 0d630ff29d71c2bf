/*
 * Reads, lists and changes files, and reports failure through return values, with the error number
 * kept per thread for reads and changes. New contents go through a staged file: it is written
 * under a passing name in the target's folder, then renamed over the target, so that a reader sees
 * the old contents or the new but no half-written file. Before touching the disk, reads and
 * changes ask whether a simulated fault covers their path, and if so they fail with its error
 * number.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace orchard::files {
namespace {

namespace fs = std::filesystem;

// Move, CreateFolder and Delete raise this even when they fail, since a failed call may have
// changed part of a tree.
std::atomic<uint64_t> folderChanges;
// Success does not reset this, so it tells something only right after a failure on the same
// thread.
thread_local int lastError = 0;

std::mutex faultGuard;
Fault fault;

// The simulated failure for a path, 0 when it works.
int FaultAt(const std::string& path, int Fault::* kind) {
  const std::lock_guard lock(faultGuard);
  // Every path starts with an empty string, so an empty folder has to be tested first: it means
  // that no fault is set.
  if (fault.folder.empty() || !path.starts_with(fault.folder)) return 0;
  return fault.*kind;
}

// Returns false so that a caller can record the error and fail in one statement.
bool Failed(int error) {
  lastError = error;
  return false;
}

std::optional<struct stat> StatusOfFile(const std::string& file) {
  struct stat status{};
  // `stat` follows links, so a link to a regular file counts as a file.
  if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status;
}

bool Succeeded(const std::error_code& error, std::string_view action, const std::string& path) {
  if (!error) return true;
  log::Warning("Cannot {} {}: {}", action, path, error.message());
  return Failed(error.value());
}

// A rename lasts through a loss of power only once the folder that holds it is written out too. A file system that
// cannot sync a folder keeps its renames in order anyway, so a failure here is only logged.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // "a/b.dat" gives "a", "/b.dat" gives "/", and "b.dat" gives the current folder.
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  if (fsync(descriptor) != 0 && errno != EINVAL)
    log::Debug("Cannot sync the folder {}: {}", folder, std::strerror(errno));
  close(descriptor);
}

// A change that the simulated fault refuses.
bool Refused(const std::string& path, std::string_view action) {
  const int error = FaultAt(path, &Fault::onWrite);
  return error != 0 && !Succeeded(std::error_code(error, std::generic_category()), action, path);
}

std::vector<std::string> Entries(const std::string& folder, Depth depth, fs::file_type type) {
  std::vector<std::string> paths;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  // A missing folder sets the error at once and gives an empty list. An error during the walk ends
  // it, and the paths found so far are kept.
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    if (depth == Depth::kTop) entry.disable_recursion_pending();
    // The listing knows the type of all but links, and asking the entry saves a look-up of every file.
    std::error_code unreadable;
    // The entry's own error goes into a separate variable, so that a broken link is left out
    // without ending the walk.
    const bool wanted =
        type == fs::file_type::directory ? entry->is_directory(unreadable) : entry->is_regular_file(unreadable);
    if (wanted) paths.push_back(entry->path().string());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

bool Exists(const std::string& file) { return StatusOfFile(file).has_value(); }

bool FolderExists(const std::string& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

std::optional<int64_t> Size(const std::string& file) {
  const auto status = StatusOfFile(file);
  return status ? std::optional<int64_t>(status->st_size) : std::nullopt;
}

std::optional<int64_t> ModifiedTime(const std::string& file) {
  const auto status = StatusOfFile(file);
  return status ? std::optional<int64_t>(status->st_mtime) : std::nullopt;
}

std::optional<int64_t> FreeSpace(const std::string& folder) {
  struct statvfs system{};
  if (statvfs(folder.c_str(), &system) != 0) return std::nullopt;
  // Both factors are widened before they are multiplied, so the product is not cut to 32 bits.
  // 1000 free blocks of 4096 bytes give 4,096,000.
  return static_cast<int64_t>(system.f_bavail) * static_cast<int64_t>(system.f_frsize);
}

std::optional<std::string> Read(const std::string& file) {
  const auto size = Size(file);
  return size ? ReadStart(file, static_cast<size_t>(*size)) : std::nullopt;
}

std::optional<std::string> ReadStart(const std::string& file, size_t count) {
  // The comma records the error and then yields the empty result.
  if (const int error = FaultAt(file, &Fault::onRead)) return Failed(error), std::nullopt;
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rbe"), std::fclose);
  if (!stream) return Failed(errno), std::nullopt;
  std::string bytes(count, '\0');
  // A short file is no failure: asking for 8192 bytes of a 100-byte file gives 100. Only the
  // stream's error flag, tested next, tells a failed read from the end of the file.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream.get()));
  if (std::ferror(stream.get())) return Failed(errno), std::nullopt;
  return bytes;
}

bool Write(const std::string& file, std::string_view bytes, Access access) {
  // When either step fails, the staged file removes its passing file and the target keeps its old
  // contents.
  StagedFile staged(file, access);
  return staged.Append(bytes) && staged.Commit();
}

bool Move(const std::string& from, const std::string& to) {
  if (Refused(from, "move")) return false;
  std::error_code error;
  fs::rename(from, to, error);
  ++folderChanges;
  if (!error) SyncFolderOf(to);
  return Succeeded(error, "move", from);
}

bool CreateFolder(const std::string& folder) {
  if (FolderExists(folder)) return true;
  if (Refused(folder, "create")) return false;
  std::error_code error;
  fs::create_directories(folder, error);
  ++folderChanges;
  return Succeeded(error, "create", folder);
}

bool Delete(const std::string& path) {
  if (Refused(path, "delete")) return false;
  std::error_code error;
  // A path that does not exist is no error here, so deleting it succeeds.
  fs::remove_all(path, error);
  ++folderChanges;
  return Succeeded(error, "delete", path);
}

int LastError() { return lastError; }

int WriteError(const std::string& folder) {
  const std::string probe = folder + "/.can-write";
  // Tries a real write and delete in the folder, which also creates the folder if it is missing. 0
  // means that both worked.
  return Write(probe, "") && Delete(probe) ? 0 : lastError;
}

void Simulate(Fault simulated) {
  const std::lock_guard lock(faultGuard);
  fault = std::move(simulated);
}

uint64_t FolderChanges() { return folderChanges; }

std::vector<std::string> List(const std::string& folder, Depth depth) {
  return Entries(folder, depth, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder, Depth depth) {
  return Entries(folder, depth, fs::file_type::directory);
}

std::optional<std::string> SafeJoin(const std::string& folder, std::string_view name) {
  // Taking the character as unsigned keeps the bytes of UTF-8 letters, which are above 0x7F, from
  // counting as negative and so as control characters.
  const auto forbidden = [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '\\'; };
  // Joining an absolute path would replace the folder altogether, and ".." would climb out of it.
  const auto strays = [](const std::string& step) { return step.empty() || step == "." || step == ".."; };
  if (std::ranges::any_of(name, forbidden) || std::ranges::any_of(Split(name, '/'), strays)) return std::nullopt;
  return (fs::path(folder) / name).string();
}

StagedFile::StagedFile(std::string path, Access access) : path_(std::move(path)) {
  const std::string folder = path_.substr(0, path_.rfind('/') + 1);
  if (!folder.empty() && !CreateFolder(folder)) return;
  // The passing file lies in the target's own folder because a rename cannot cross file systems.
  passingPath_ = folder + ".partial-XXXXXX";
  if (const int error = FaultAt(path_, &Fault::onWrite)) {
    // Fail takes its error from `errno`, so the simulated one is put there.
    errno = error;
    Fail();
    return;
  }
  descriptor_ = mkostemp(passingPath_.data(), O_CLOEXEC);
  // `mkostemp` has replaced the X's with the real name and made the file readable by its owner
  // alone; shared access opens it to other readers.
  if (descriptor_ < 0 || (access == Access::kShared && fchmod(descriptor_, 0644) != 0)) Fail();
}

StagedFile::~StagedFile() { Discard(); }

bool StagedFile::Append(std::string_view bytes) {
  if (descriptor_ < 0) return false;
  while (!bytes.empty()) {
    // A write may take only part: if 4096 of 10,000 bytes are taken, the next turn offers the
    // other 5904. An interrupted call is simply repeated.
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return Fail();
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

bool StagedFile::Commit() {
  if (descriptor_ < 0) return false;
  // The data must be on the disk before the rename, or a loss of power could leave the final name
  // on incomplete contents.
  if (fdatasync(descriptor_) != 0 || std::rename(passingPath_.c_str(), path_.c_str()) != 0) return Fail();
  close(descriptor_);
  // From here on the destructor has nothing to close or unlink.
  descriptor_ = -1;
  SyncFolderOf(path_);
  return true;
}

bool StagedFile::Fail() {
  // Saved first, since logging and the clean-up may overwrite `errno`.
  const int error = errno;
  log::Warning("Cannot write {}: {}", path_, std::strerror(error));
  Discard();
  return Failed(error);
}

void StagedFile::Discard() {
  // Does nothing after a commit or an earlier discard, so it can be called again.
  if (descriptor_ < 0) return;
  close(descriptor_);
  descriptor_ = -1;
  unlink(passingPath_.c_str());
}

}  // namespace orchard::files
