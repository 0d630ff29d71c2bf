// Starts from any bytes as the preferences file. Every key that can be read must read the same after a save and a
// fresh start; from a file that cannot be parsed only the values it names can come back.
#include <fmt/core.h>

#include <cstdlib>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "fuzz/fuzz_home.h"

namespace orchard {
namespace {

struct Reading {
  int integer;
  float real;
  std::string text;
  bool has;
  bool operator==(const Reading&) const = default;
};

Reading Read(const std::string& key) {
  return {prefs::GetInt(key, -7), prefs::GetFloat(key, -7.5f), prefs::GetString(key, "fallback"), prefs::HasKey(key)};
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace
}  // namespace orchard

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orchard;
  PrepareFuzzing();
  const std::string& folder = folders::Preferences();
  files::Delete(folder);
  files::Write(folder + "/preferences.json", BytesOf(data, size));
  prefs::Reload();

  const std::string bytes(BytesOf(data, size));
  const auto json = Json::Parse(bytes);
  std::vector<std::string> keys = json && json->IsObject() ? json->Keys() : std::vector<std::string>();
  for (const char* named : {"", "sound"}) {
    if (bytes.find(fmt::format("\"{}\"", named)) == std::string::npos) Check(!prefs::HasKey(named));
    keys.emplace_back(named);  // what came back of a damaged file is kept too
  }
  std::vector<Reading> before;
  before.reserve(keys.size());
  for (const std::string& key : keys) before.push_back(Read(key));

  prefs::SetString("fuzzed", "\xE2\x9C\x93");
  Check(prefs::SaveNow());
  prefs::Reload();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != "fuzzed") Check(Read(keys[i]) == before[i]);
  }
  Check(prefs::GetString("fuzzed") == "\xE2\x9C\x93");
  return 0;
}
