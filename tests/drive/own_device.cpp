#include "drive/own_device.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace orchard {

std::string OwnDevice(std::vector<std::string>& arguments, std::string_view program, std::string_view logLevel) {
  const auto given = [&](std::string_view option) {
    return std::ranges::any_of(arguments, [&](const auto& word) { return word.starts_with(option); });
  };
  if (!given("--log-level")) arguments.push_back("--log-level=" + std::string(logLevel));
  if (!given("--data-dir")) {
    std::string folder = (std::filesystem::temp_directory_path() / (std::string(program) + "-XXXXXX")).string();
    if (!mkdtemp(folder.data())) return "";
    arguments.insert(arguments.end(), {"--data-dir", folder});
  }
  const auto dataDir = std::ranges::find(arguments, "--data-dir");
  return dataDir != arguments.end() && dataDir + 1 != arguments.end() ? *(dataDir + 1) : "";
}

}  // namespace orchard
