/*
 * Bytes go to a temporary file in the target's own folder, and Commit renames it over the target.
 * A negative `descriptor_` means there is nothing open, because opening failed, a step failed or
 * the file was committed; Append and Commit then return false and Discard removes nothing.
 */
#include "engine/storage/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"

namespace orchard::files {

StagedFile::StagedFile(std::string path, Access access) : path_(std::move(path)) {
  // Without a slash, npos + 1 wraps to 0 and the folder is empty.
  const std::string folder = path_.substr(0, path_.rfind('/') + 1);
  if (!folder.empty() && !CreateFolder(folder)) return;
  passingPath_ = folder + ".partial-XXXXXX";
  descriptor_ = mkostemp(passingPath_.data(), O_CLOEXEC);
  if (descriptor_ < 0 || (access == Access::kShared && fchmod(descriptor_, 0644) != 0)) Fail();
}

StagedFile::~StagedFile() { Discard(); }

bool StagedFile::Append(std::string_view bytes) {
  if (descriptor_ < 0) return false;
  while (!bytes.empty()) {
    // A write may take only part of the bytes, so the rest goes round again, as does an
    // interrupted call.
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return Fail();
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

bool StagedFile::Commit() {
  if (descriptor_ < 0) return false;
  // The data is flushed before the rename, or a crash could leave the final name on incomplete
  // contents.
  if (fdatasync(descriptor_) != 0 || std::rename(passingPath_.c_str(), path_.c_str()) != 0) return Fail();
  close(descriptor_);
  descriptor_ = -1;
  return true;
}

bool StagedFile::Fail() {
  // Logged before Discard, whose close and unlink can change errno.
  log::Warning("Cannot write {}: {}", path_, std::strerror(errno));
  Discard();
  return false;
}

void StagedFile::Discard() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  descriptor_ = -1;
  unlink(passingPath_.c_str());
}

}  // namespace orchard::files
