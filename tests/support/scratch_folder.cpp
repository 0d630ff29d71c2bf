/*
 * Makes a folder under the system's temporary directory, where mkdtemp fills in the X's of `path_`
 * in place, and removes it on destruction.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

namespace orchard {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "orchard-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace orchard
