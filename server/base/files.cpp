/*
 * Reads a file in one go into a string sized beforehand; a file that turns out shorter than its
 * size throws.
 */
#include "server/base/files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace orchard::server {

std::string ReadFile(const std::string& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path);
  }
  return bytes;
}

}  // namespace orchard::server
