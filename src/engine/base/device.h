// What the device says about itself.
#pragma once

#include <string>

namespace orchard::device {

std::string Model();
std::string OperatingSystem();
// The English name of the system's language, such as "Japanese", or "Unknown".
std::string SystemLanguage();
// 32 hexadecimal digits that stay the same on this device and tell nothing about it.
std::string Id();

}  // namespace orchard::device
