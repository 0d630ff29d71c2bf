/*
 * Keeps the preferences in memory as a sorted map and writes them as one JSON record through a
 * `WriteBehind`. Getters and setters go through `Current`, which loads the file on first use and
 * again when the preferences folder has changed. A setter marks the store as changed;
 * `TakeChanges` clears that mark and gives the text to write, for `Save` in the background or for
 * `SaveNow`, which waits. A failed write has to set the mark again, or its values would not be
 * offered to a later save.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/record.h"
#include "engine/storage/write_behind.h"

namespace orchard::prefs {
namespace {

using Values = std::map<std::string, Json, std::less<>>;

// `folder` tells which preferences folder the values belong to. `changed` means that they differ
// from what was last handed over for writing, not from what is on the disk.
struct Store {
  std::string folder;
  Values values;
  bool changed = false;
  Found found = Found::kNothing;
};

constexpr std::string_view kSetAside = ".unreadable-";

Store& LastLoaded() {
  static Store store;
  return store;
}

Store& Current() {
  // The folder is empty before the first load and so differs. `Reload` must not call `Current`
  // itself, since `LastLoaded` gets the new folder only at its end.
  if (LastLoaded().folder != folders::Preferences()) Reload();
  return LastLoaded();
}

std::string File() { return folders::Preferences() + "/preferences.json"; }

files::WriteBehind& Writer() {
  static files::WriteBehind writer;
  return writer;
}

// The changes as they would be written, once. A write that failed on the writer's thread is offered again when
// `again`; a save in the background leaves that to Retry, so that one asked for in every frame does not write as
// often.
std::optional<std::string> TakeChanges(bool again) {
  Store& store = Current();
  if (again && Writer().TakeFailure() != 0) store.changed = true;
  // The mark is cleared before the write has ended, so whoever learns of a failure must set it
  // again.
  if (!std::exchange(store.changed, false)) return std::nullopt;
  return WriteRecord(store.values);
}

void SetAside(std::string_view why) {
  std::string aside;
  // Takes the first free number from 1 up, so that an earlier copy is not replaced.
  for (int number = 1; aside.empty() || files::Exists(aside); ++number)
    aside = fmt::format("{}{}{}", File(), kSetAside, number);
  if (files::Move(File(), aside)) log::Warning("The preferences {}; they are kept as {}", why, aside);
}

size_t SkipSpace(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
  return at;
}

// The end of the JSON text that begins at `at` with a quote, or npos when it is cut off.
size_t EndOfText(std::string_view text, size_t at) {
  for (++at; at < text.size(); ++at) {
    if (text[at] == '\\') {
      // Skips the escaped character, so that \" does not end the text.
      ++at;
    } else if (text[at] == '"') {
      return at + 1;
    }
  }
  return std::string_view::npos;
}

// Every member of the top object whose key and value (a text or a number) are whole, however the rest is broken.
Values Salvage(std::string_view text) {
  Values values;
  size_t at = text.find('"');
  // `find` gives npos when no quote is left, which ends the loop as well.
  while (at < text.size()) {
    const size_t keyEnd = EndOfText(text, at);
    if (keyEnd == std::string_view::npos) break;
    const auto key = Json::Parse(text.substr(at, keyEnd - at));
    size_t next = SkipSpace(text, keyEnd);
    // A text with no colon after it is not a key, so the search goes on at the next quote.
    if (!key || next >= text.size() || text[next] != ':') {
      at = text.find('"', keyEnd);
      continue;
    }
    const size_t valueAt = SkipSpace(text, next + 1);
    size_t valueEnd = valueAt;
    if (valueAt < text.size() && text[valueAt] == '"') {
      valueEnd = EndOfText(text, valueAt);
    } else {
      valueEnd = text.find_first_of(",} \n\r\t", valueAt);  // a number cut off at the end is not whole
    }
    // From {"a":1,"b":"x","c":12 the members a and b are kept. The number of c has no delimiter
    // after it, so it might have had more digits and is dropped.
    if (valueEnd == std::string_view::npos) break;
    const auto value = Json::Parse(text.substr(valueAt, valueEnd - valueAt));
    // Other values, such as true or the start of an array, are passed over. Of two equal keys the
    // later one counts.
    if (value && (value->IsText() || value->IsNumber())) values[key->AsText()] = *value;
    at = text.find('"', valueEnd);
  }
  return values;
}

// The number of a set-aside copy, 0 for another file.
int CopyNumber(const std::string& path) {
  const std::string start = File() + std::string(kSetAside);
  if (!path.starts_with(start)) return 0;
  const std::string_view number = std::string_view(path).substr(start.size());
  // `atoi` would stop at the first other character, so a name ending in "2-old" would otherwise
  // count as copy 2.
  if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return std::atoi(std::string(number).c_str());
}

}  // namespace

Trouble TroubleOf(int error) {
  switch (error) {
    case 0: return Trouble::kNone;
    case ENOSPC:
    case EDQUOT: return Trouble::kNoSpace;
    case EFBIG: return Trouble::kFileTooLarge;
    case EACCES:
    case EPERM: return Trouble::kNoPermission;
    case EROFS: return Trouble::kReadOnly;
    default: return Trouble::kOther;
  }
}

namespace {

Json Get(std::string_view key) {
  const Values& values = Current().values;
  const auto found = values.find(key);
  return found == values.end() ? Json() : found->second;
}

void Set(std::string_view key, Json value) {
  // Setting the value a key already has causes no write. Kinds count: an integer 1 replaced by a
  // real 1.0 is a change.
  if (Get(key) == value) return;
  Current().values[std::string(key)] = std::move(value);
  Current().changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key).AsInt(fallback); }

float GetFloat(std::string_view key, float fallback) {
  const Json value = Get(key);
  // `AsFloat` would convert an integer, but one stored by `SetInt` is another type here. A float
  // of 3 is written as "3.0" and so is still a real when it is loaded again.
  return value.IsInteger() ? fallback : value.AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json value = Get(key);
  return value.IsText() ? value.AsText() : std::string(fallback);
}

bool HasKey(std::string_view key) { return !Get(key).IsNull(); }

bool HoldsKey(std::string_view key) { return Current().values.contains(key); }

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteKey(std::string_view key) {
  if (Current().values.erase(std::string(key)) > 0) Current().changed = true;
}

void DeleteAll() {
  Current().values.clear();
  // Marked even when there were no values, so the next save writes an empty object.
  Current().changed = true;
}

void Save() {
  if (auto changes = TakeChanges(false)) Writer().Later(File(), std::move(*changes), files::Access::kOwnerOnly);
}

bool SaveNow() {
  Writer().Finish();  // so that a write that failed there is offered again
  auto changes = TakeChanges(true);
  // Nothing is waiting to be written, which counts as saved.
  if (!changes) return true;
  const bool saved = Writer().Now(File(), std::move(*changes), files::Access::kOwnerOnly);
  // After a failure the values stay marked for the next save.
  Current().changed = !saved;
  return saved;
}

void Retry() {
  if (SaveTrouble() == Trouble::kNone) return;
  Writer().TakeFailure();
  // `Save` does not ask the writer about an earlier failure, so the values are marked here, or
  // there would be nothing to write.
  Current().changed = true;
  Save();
}

bool CanSave() {
  Writer().Finish();
  // Forces a write of the current values. This comes after `Finish`, so that the answer is about
  // this write and not an earlier one.
  Current().changed = true;
  return SaveNow();
}

Trouble SaveTrouble() { return TroubleOf(Writer().LastOutcome()); }

bool Unsaved() {
  Writer().Finish();
  if (Writer().TakeFailure() != 0) Current().changed = true;
  // Changes that no save has tried to write yet do not count while the latest outcome is a
  // success.
  return SaveTrouble() != Trouble::kNone && Current().changed;
}

void Reload() {
  // Lets a pending write end first, so that the file is not read or moved while it is being
  // replaced.
  Writer().Finish();
  // A fresh store has no values and no mark, which is how unsaved changes are dropped.
  Store store{folders::Preferences()};
  // A folder in the file's place is a file that cannot be read, and is set aside as one.
  if (files::FolderExists(File())) {
    store.found = Found::kUnreadable;
    SetAside("are a folder");
  } else if (files::Exists(File())) {
    const auto bytes = files::Read(File());
    auto values = bytes ? ReadRecord<Values>(*bytes) : std::nullopt;
    if (values) {
      store.values = std::move(*values);
      store.found = Found::kFile;
    } else if (!bytes) {
      // The error is read here and in the argument below, before `SetAside` works on files, as a
      // failure there could replace it.
      store.found = TroubleOf(files::LastError()) == Trouble::kNoPermission ? Found::kNotAllowed : Found::kUnreadable;
      SetAside(fmt::format("cannot be read ({})", std::strerror(files::LastError())));
    } else {
      store.values = Salvage(*bytes);
      // The damaged file is moved away, so the salvaged values exist only in memory until a save
      // writes them. With none salvaged there is nothing to write.
      store.changed = !store.values.empty();
      store.found = Found::kDamaged;
      SetAside(fmt::format("cannot be parsed ({} values are whole)", store.values.size()));
    }
  }
  LastLoaded() = std::move(store);
}

Found LastFound() { return Current().found; }

std::vector<std::string> SetAsideCopies() {
  std::vector<std::string> copies;
  // Folders are listed as well, because a folder found in the file's place is set aside under the
  // same kind of name.
  for (auto* list : {&files::List, &files::ListFolders}) {
    for (std::string& path : list(folders::Preferences(), files::Depth::kTop)) {
      if (CopyNumber(path) > 0) copies.push_back(std::move(path));
    }
  }
  // Sorts by number, since by text copy 10 would come before copy 2.
  std::ranges::sort(copies, {}, CopyNumber);
  return copies;
}

}  // namespace orchard::prefs
