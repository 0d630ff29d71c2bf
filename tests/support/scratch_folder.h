// A folder of its own for one test.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/storage/files.h"

namespace orchard {

class ScratchFolder {
 public:
  ScratchFolder() { files::CreateFolder(path_); }
  // A copy would name the same folder, and whichever object went first would delete it under the
  // other.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { files::Delete(path_); }

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  // The random part keeps tests that run at the same time out of each other's folders.
  std::string path_ = testing::TempDir() + "orchard-" + random::Guid();
};

}  // namespace orchard
