// Reading whole files.
#pragma once

#include <string>

namespace orchard::server {

// Throws when the file cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace orchard::server
