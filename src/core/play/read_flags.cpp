/*
 * Mirrors the flag tables in one JSON file. Load has to come first, since Keep refuses to write
 * before it. Keep then turns the tables into text, compares that with the text last handed over,
 * and queues only a difference on the background writer. Script numbers can change between runs,
 * so keys that hold one are saved under the script's name and numbered again on loading.
 */
#include "core/play/read_flags.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"
#include "engine/storage/write_behind.h"

namespace orchard {

namespace {

struct Stored {
  const char* name;
  ReadFlags::Table& table;
  bool byScript;  // its keys begin with the number of a script
};

// The names are keys in the saved file: after a rename, flags kept under the old one are no longer
// read.
const Stored kStored[] = {{"text", ReadFlags::AlreadyRead, true},
                          {"choices", ReadFlags::AlreadyRead_Select, true},
                          {"choiceJumps", ReadFlags::AlreadyRead_SelectJump, false},
                          {"stills", ReadFlags::AlreadyRead_CG, false},
                          {"music", ReadFlags::AlreadyRead_BGM, false},
                          {"movies", ReadFlags::AlreadyRead_Movie, false},
                          {"scenes", ReadFlags::AlreadyRead_Scenario, false},
                          {"battles", ReadFlags::AlreadyRead_Battle, false}};

bool loaded = false;
// The text last loaded or queued, which may not have reached the disk yet.
std::string written;
size_t writtenCount = 0;
// Keep takes the writer's failure in passing, so it is remembered here for Retry.
bool failed = false;

size_t Count() {
  size_t count = 0;
  for (const Stored& stored : kStored) count += stored.table.size();
  return count;
}

std::string File() { return folders::Preferences() + "/read-flags.json"; }

files::WriteBehind& Writer() {
  static files::WriteBehind writer;
  return writer;
}

// The numbers of scripts are given as they are first played, so the file names the script instead: "name", a tab,
// and the rest of the key.
std::string Portable(const std::string& key, const std::map<int, std::string>& names) {
  // With 12 standing for "intro", "12_40" becomes "intro", a tab and "40". A key without an
  // underscore or with an unknown number gives "", which Written leaves out.
  const size_t end = key.find('_');
  const auto name = end == std::string::npos ? names.end() : names.find(std::atoi(key.substr(0, end).c_str()));
  return name == names.end() ? "" : name->second + "\t" + key.substr(end + 1);
}

std::string Local(const std::string& key) {
  // NumberOf gives a number to a script that has none yet, so flags of scripts that are not built
  // in survive too.
  const size_t end = key.find('\t');
  return end == std::string::npos ? ""
                                  : std::to_string(ReadFlags::NumberOf(key.substr(0, end))) + "_" + key.substr(end + 1);
}

std::string Written() {
  std::map<int, std::string> names;
  for (const auto& [name, number] : ReadFlags::ScenarioID) names[number] = name;
  Json file = Json::Object();
  for (const Stored& stored : kStored) {
    Json keys = Json::Array();
    for (const auto& [key, value] : stored.table) {
      if (value != 1) continue;
      std::string kept = stored.byScript ? Portable(key, names) : key;
      if (!kept.empty()) keys.Add(std::move(kept));
    }
    file.Set(stored.name, std::move(keys));
  }
  return file.Dump();
}

}  // namespace

void ReadFlags::IndexBuiltInScripts() {
  int position = 0;
  for (const std::string& script : resources::List(AssetType::kText, "scenario"))
    ScenarioID[FileStem(script)] = position++;
}

void ReadFlags::Load() {
  IndexBuiltInScripts();
  // Set before the read, so that a later Keep can still replace a missing or unreadable file.
  loaded = true;
  const auto bytes = files::Read(File());
  if (!bytes) return;
  const auto file = Json::Parse(*bytes);
  if (!file || !file->IsObject()) {
    log::Warning("The read flags in {} cannot be parsed, so they start again", File());
    return;
  }
  for (const Stored& stored : kStored) {
    for (const Json& key : (*file)[stored.name].Items()) {
      const std::string local = stored.byScript ? Local(key.AsText()) : key.AsText();
      if (!local.empty()) stored.table[local] = 1;
    }
  }
  written = Written();
  writtenCount = Count();
}

void ReadFlags::Keep(bool whole) {
  if (!loaded) return;  // what the file holds would be lost
  if (Writer().TakeFailure() != 0) failed = true;
  // A flag changed from 0 to 1 in place leaves the count as it was, so only `whole` gets past here
  // to find it.
  if (!whole && Count() == writtenCount) return;
  std::string now = Written();
  writtenCount = Count();
  if (now == written) return;
  written = now;
  Writer().Later(File(), std::move(now), files::Access::kOwnerOnly);
}

void ReadFlags::Retry() {
  Writer().Finish();
  if (Writer().TakeFailure() == 0 && !std::exchange(failed, false)) return;
  // Otherwise Keep would find the text unchanged and queue nothing.
  written.clear();
  Keep(true);
}

int ReadFlags::WriteError() { return Writer().LastOutcome(); }

void ReadFlags::KeepNow() {
  Keep(true);
  Writer().Finish();
}

int ReadFlags::NumberOf(const std::string& script) {
  const std::string name = FileStem(script);
  if (const auto known = ScenarioID.find(name); known != ScenarioID.end()) return known->second;
  // Built-in scripts that share a stem leave gaps: with numbers 1 and 2 held, the table's size
  // would give 2 again, the highest plus one gives 3.
  int next = 0;
  for (const auto& [other, number] : ScenarioID) next = std::max(next, number + 1);
  return ScenarioID[name] = next;
}

std::string ReadFlags::ReadFlagKey(const std::string& script, int block) {
  return std::to_string(NumberOf(script)) + "_" + std::to_string(block);
}

}  // namespace orchard
