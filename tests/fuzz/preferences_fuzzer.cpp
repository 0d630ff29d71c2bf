// Starts from any bytes as the preferences file. Every key that can be read must read the same after a save and a
// fresh start; an unreadable file must be set aside and the store start empty.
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

  const auto json = Json::Parse(BytesOf(data, size));
  const std::vector<std::string> keys = json && json->IsObject() ? json->Keys() : std::vector<std::string>();
  if (keys.empty()) Check(!prefs::HasKey("") && !prefs::HasKey("sound"));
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
