// An empty folder that lasts as long as a test.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/storage/files.h"

namespace orchard {

struct ScratchFolder {
  ScratchFolder() { files::CreateFolder(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { files::Delete(path); }

  const std::string path = testing::TempDir() + "orchard-" + random::Guid();
};

}  // namespace orchard
