#include "engine/storage/preferences.h"

#include <map>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/record.h"
#include "engine/storage/write_behind.h"

namespace orchard::prefs {
namespace {

using Values = std::map<std::string, Json, std::less<>>;

struct Store {
  std::string folder;
  Values values;
  bool changed = false;
};

Store& LastLoaded() {
  static Store store;
  return store;
}

Store& Current() {
  if (LastLoaded().folder != folders::Preferences()) Reload();
  return LastLoaded();
}

std::string File() { return folders::Preferences() + "/preferences.json"; }

files::WriteBehind& Writer() {
  static files::WriteBehind writer;
  return writer;
}

// The changes as they would be written, once: a write that failed on the writer's thread is offered again.
std::optional<std::string> TakeChanges() {
  Store& store = Current();
  if (Writer().TakeFailure()) store.changed = true;
  if (!std::exchange(store.changed, false)) return std::nullopt;
  return WriteRecord(store.values);
}

void SetAside() {
  std::string aside;
  for (int number = 1; aside.empty() || files::Exists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", File(), number);
  }
  if (files::Move(File(), aside)) log::Warning("The preferences cannot be read; they are kept as {}", aside);
}

Json Get(std::string_view key) {
  const Values& values = Current().values;
  const auto found = values.find(key);
  return found == values.end() ? Json() : found->second;
}

void Set(std::string_view key, Json value) {
  if (Get(key) == value) return;
  Current().values[std::string(key)] = std::move(value);
  Current().changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key).AsInt(fallback); }

float GetFloat(std::string_view key, float fallback) {
  const Json value = Get(key);
  return value.IsInteger() ? fallback : value.AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json value = Get(key);
  return value.IsText() ? value.AsText() : std::string(fallback);
}

bool HasKey(std::string_view key) { return !Get(key).IsNull(); }

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteKey(std::string_view key) {
  if (Current().values.erase(std::string(key)) > 0) Current().changed = true;
}

void DeleteAll() {
  Current().values.clear();
  Current().changed = true;
}

void Save() {
  if (auto changes = TakeChanges()) Writer().Later(File(), std::move(*changes), files::Access::kOwnerOnly);
}

bool SaveNow() {
  Writer().Finish();  // so that a write that failed there is offered again
  auto changes = TakeChanges();
  if (!changes) return true;
  const bool saved = Writer().Now(File(), std::move(*changes), files::Access::kOwnerOnly);
  Current().changed = !saved;
  return saved;
}

void Reload() {
  Writer().Finish();
  auto values = ReadRecord<Values>(files::Read(File()).value_or(""));
  if (!values && files::Exists(File())) SetAside();
  LastLoaded() = {folders::Preferences(), std::move(values).value_or(Values())};
}

}  // namespace orchard::prefs
