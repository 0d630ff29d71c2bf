/*
 * Describes the machine from Linux system files, uname and the locale variables. The model and the
 * identifier have fallbacks from uname for when their file yields no text.
 */
#include "engine/base/device.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "engine/base/cipher.h"
#include "engine/base/encoding.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace orchard::device {
namespace {

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"C", "English"},  {"POSIX", "English"}, {"de", "German"},  {"en", "English"},
    {"es", "Spanish"}, {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"}};

utsname System() {
  // Zeroed first, so the fields are empty strings if uname fails.
  utsname system{};
  uname(&system);
  return system;
}

std::string TextOfFile(const std::string& file, const std::string& fallback) {
  // An absent file and one with nothing but blanks both lead to the fallback.
  const std::string text = Trim(files::Read(file).value_or(""));
  return text.empty() ? fallback : text;
}

std::string Locale() {
  // The order is the POSIX precedence for messages, and a variable set to nothing counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

}  // namespace

std::string Model() { return TextOfFile("/sys/class/dmi/id/product_name", fmt::format("PC ({})", System().machine)); }

std::string OperatingSystem() {
  const utsname system = System();
  return fmt::format("{} {}", system.sysname, system.release);
}

std::string SystemLanguage() {
  const std::string locale = Locale();
  for (const auto& [code, name] : kLanguages) {
    // The code ends at the territory, encoding or modifier: "de_DE.UTF-8" gives "de" and "C.UTF-8"
    // gives "C".
    if (locale.substr(0, locale.find_first_of("_.@")) == code) return name;
  }
  return "Unknown";
}

std::string Id() {
  // The 16 derived bytes make 32 digits. Changing the salt, the count or the fallback would give
  // devices a new identifier.
  return encoding::ToHex(cipher::Pbkdf2HmacSha1(TextOfFile("/etc/machine-id", System().nodename), "orchard", 1, 16));
}

}  // namespace orchard::device
