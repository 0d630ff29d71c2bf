// A small file system of its own (a tmpfs) on a folder, which a test fills to the last byte or makes read-only.
// Mounting needs root; where it is refused, `Refused()` says why and the test skips.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/files.h"

namespace orchard {

class SmallDisk {
 public:
  explicit SmallDisk(std::string folder, int kilobytes = 256) : folder_(std::move(folder)) {
    files::CreateFolder(folder_);
    if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, Size(kilobytes).c_str()) != 0) {
      refused_ = std::string("a small file system cannot be mounted here: ") + std::strerror(errno);
    }
  }
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (refused_.empty()) umount2(folder_.c_str(), MNT_DETACH);
  }

  const std::string& Refused() const { return refused_; }

  // Writes a filler until not one byte is left.
  void Fill() const {
    const int filler = open(Filler().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    for (size_t size = block.size(); size > 0;) {
      if (write(filler, block.data(), size) < 0) size /= 2;
    }
    close(filler);
  }
  void Free() const { unlink(Filler().c_str()); }

  // Keeps what it holds.
  void Resize(int kilobytes) const {
    if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT, Size(kilobytes).c_str()) != 0) {
      ADD_FAILURE() << "the small file system cannot be resized: " << std::strerror(errno);
    }
  }

  void SetReadOnly(bool readOnly) const {
    mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr);
  }

 private:
  static std::string Size(int kilobytes) { return "size=" + std::to_string(kilobytes) + "k,mode=0700"; }
  std::string Filler() const { return folder_ + "/.filler"; }

  std::string folder_;
  std::string refused_;
};

}  // namespace orchard
