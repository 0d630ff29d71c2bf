#include "drive/own_device.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace orchard {
namespace {

// Names the folder that a program made for its device, so that a new start of it in the same process (exec) removes
// the folder in its turn when it ends.
constexpr const char* kOwnedFolder = "ORCHARD_OWN_DEVICE";

std::string owned;

void RemoveOwnedFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(owned, ignored);
}

void RemoveAtExit(const std::string& folder) {
  owned = folder;
  setenv(kOwnedFolder, folder.c_str(), 1);
  std::atexit(RemoveOwnedFolder);
}

}  // namespace

std::string OwnDevice(std::vector<std::string>& arguments, std::string_view program, std::string_view logLevel) {
  const auto given = [&](std::string_view option) {
    return std::ranges::any_of(arguments, [&](const auto& word) { return word.starts_with(option); });
  };
  if (!given("--log-level")) arguments.push_back("--log-level=" + std::string(logLevel));
  const bool made = !given("--data-dir");
  if (made) {
    std::string folder = (std::filesystem::temp_directory_path() / (std::string(program) + "-XXXXXX")).string();
    if (!mkdtemp(folder.data())) return "";
    arguments.insert(arguments.end(), {"--data-dir", folder});
  }
  const auto dataDir = std::ranges::find(arguments, "--data-dir");
  const std::string folder = dataDir != arguments.end() && dataDir + 1 != arguments.end() ? *(dataDir + 1) : "";
  const char* madeBefore = std::getenv(kOwnedFolder);
  if (made || (madeBefore && !folder.empty() && folder == madeBefore)) RemoveAtExit(folder);
  return folder;
}

}  // namespace orchard
