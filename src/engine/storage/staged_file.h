// A file that is written piece by piece under a passing name and appears, whole, only when committed.
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace orchard::files {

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
