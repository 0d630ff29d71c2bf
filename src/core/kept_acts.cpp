#include "core/kept_acts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "core/counters.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/request/answer_effects.h"
#include "engine/base/cipher.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

namespace orchard::KeptActs {
namespace {

struct State {
  bool loaded = false;
  std::vector<Act> acts;
  int writeError = 0;   // the file lacks what memory holds while it is set
  bool unread = false;  // the file is there, and what it holds is not in memory
};

State state;

std::string File() { return folders::Preferences() + "/kept-acts.json"; }

// Tells tokens apart without keeping one.
std::string Fingerprint(const std::string& token) {
  std::string hex;
  for (const char byte : cipher::Pbkdf2HmacSha1(token, "kept acts", 1, 12)) {
    hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  }
  return hex;
}

Json Written(const Act& act) {
  Json form = Json::Array();
  for (const FormField& field : act.form.fields) form.Add(Json::Array().Add(field.name).Add(field.value));
  Json written = Json::Object();
  written.Set("url", act.url);
  written.Set("form", std::move(form));
  written.Set("key", act.key);
  written.Set("account", act.account);
  written.Set("tickets", act.tickets);
  written.Set("grants", act.grants);
  return written;
}

std::optional<Act> Read(const Json& kept) {
  Act act{.url = kept["url"].AsText(),
          .key = kept["key"].AsText(),
          .account = kept["account"].AsText(),
          .tickets = std::max(kept["tickets"].AsInt(), 0),
          .grants = kept["grants"].AsBool()};
  if (act.url.empty() || act.key.empty()) return std::nullopt;
  for (const Json& field : kept["form"].Items()) act.form.Add(field[0].AsText(), field[1].AsText());
  return act;
}

// The keys whose share on this device is done. They live in the preferences, so that a grant or a charge is saved
// with its mark in one write.
std::vector<std::string> Marks() {
  std::vector<std::string> marks = Split(prefs::GetString(keys::kKeptActsDone), ' ');
  std::erase(marks, "");
  return marks;
}

bool IsMarked(const std::string& key) { return std::ranges::count(Marks(), key) > 0; }

void SetMarks(const std::vector<std::string>& marks) {
  if (marks.empty()) return prefs::DeleteKey(keys::kKeptActsDone);
  prefs::SetString(keys::kKeptActsDone, Join(marks, " "));
}

void Mark(const std::string& key) {
  std::vector<std::string> marks = Marks();
  if (std::ranges::count(marks, key) == 0) marks.push_back(key);
  SetMarks(marks);
}

bool IsKept(const std::string& key) {
  return std::ranges::any_of(state.acts, [&](const Act& act) { return act.key == key; });
}

// A mark outlives its act only until the file no longer holds the act.
void DropStaleMarks() {
  std::vector<std::string> marks = Marks();
  if (std::erase_if(marks, [](const std::string& mark) { return !IsKept(mark); }) == 0) return;
  SetMarks(marks);
  prefs::Save();
}

std::vector<Act> Parsed(std::string_view bytes, bool& damaged);
void TakeTickets(const Act& act);

// A file that could not be read is read again before it is written over, so that a passing fault loses nothing.
void TakeInTheUnread() {
  if (!std::exchange(state.unread, false)) return;
  const auto bytes = files::Read(File());
  if (!bytes) return log::Warning("The acts kept in {} are still unreadable, and are written over", File());
  bool damaged = false;
  std::vector<Act> older = Parsed(*bytes, damaged);
  std::erase_if(older, [](const Act& act) { return IsKept(act.key); });
  for (const Act& act : older) TakeTickets(act);
  state.acts.insert(state.acts.begin(), older.begin(), older.end());
}

bool Write() {
  TakeInTheUnread();
  Json file = Json::Array();
  for (const Act& act : state.acts) file.Add(Written(act));
  const bool written = files::Write(File(), file.Dump(), files::Access::kOwnerOnly);
  state.writeError = written ? 0 : files::LastError() != 0 ? files::LastError() : EIO;
  if (written) DropStaleMarks();
  return written;
}

// The mark comes first, so that the save of the gauge carries it.
void TakeTickets(const Act& act) {
  if (act.tickets == 0 || IsMarked(act.key)) return;
  Mark(act.key);
  QARVMainSystem::StoryGaugeDec(act.tickets);
  prefs::Save();
}

// While a grant is sent, its answer marks it done before it adds to the counts, so that one save carries both.
class MarkedWithTheGrant {
 public:
  explicit MarkedWithTheGrant(const Act& act) {
    if (act.grants) MyWebRequest::beforeCountedGrant = [key = act.key] { Mark(key); };
  }
  MarkedWithTheGrant(const MarkedWithTheGrant&) = delete;
  ~MarkedWithTheGrant() { MyWebRequest::beforeCountedGrant = nullptr; }
};

void Remove(const std::string& key) {
  std::erase_if(state.acts, [&](const Act& act) { return act.key == key; });
  Write();
}

// A grant is done once its mark is saved with it.
bool IsSettled(const Act& act) { return act.grants && IsMarked(act.key) && !prefs::Unsaved(); }

void DropSettled() {
  if (std::erase_if(state.acts, IsSettled) > 0) Write();
}

void LoadOnce() {
  if (!state.loaded) Load();
}

// Every whole act of a file that cannot be parsed as one, however the rest is broken: an act holds no braces of its
// own, so each one lies between a "{" and the next "}".
std::vector<Act> Salvage(std::string_view text) {
  std::vector<Act> acts;
  size_t skipped = 0;
  size_t wholeUpTo = 0;
  const auto skip = [&](size_t end) {
    const std::string_view between = text.substr(wholeUpTo, end - wholeUpTo);
    if (between.find_first_not_of("[], \n\r\t") != std::string_view::npos) ++skipped;
  };
  for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    const size_t end = text.find('}', at);
    if (end == std::string_view::npos) break;
    const auto kept = Json::Parse(text.substr(at, end + 1 - at));
    std::optional<Act> act = kept ? Read(*kept) : std::nullopt;
    if (!act) continue;
    skip(at);
    acts.push_back(std::move(*act));
    wholeUpTo = end + 1;
    at = end;
  }
  skip(text.size());
  log::Warning("The acts kept in {} are damaged: {} whole ones are kept, and {} broken pieces are skipped", File(),
               acts.size(), skipped);
  return acts;
}

std::vector<Act> Parsed(std::string_view bytes, bool& damaged) {
  const auto file = Json::Parse(bytes);
  damaged = !file || !file->IsArray();
  if (damaged) return Salvage(bytes);
  std::vector<Act> acts;
  for (const Json& kept : file->Items()) {
    if (std::optional<Act> act = Read(kept)) {
      acts.push_back(std::move(*act));
    } else {
      log::Warning("An act kept in {} is not whole, and is skipped", File());
    }
  }
  return acts;
}

}  // namespace

void Load() {
  state = {.loaded = true};
  const auto bytes = files::Read(File());
  if (bytes) {
    bool damaged = false;
    state.acts = Parsed(*bytes, damaged);
    if (damaged) Write();  // whole again
  } else if (files::Exists(File())) {
    state.unread = true;
    log::Warning("The acts kept in {} cannot be read: {}", File(), std::strerror(files::LastError()));
  } else {
    DropStaleMarks();
  }
  for (const Act& act : state.acts) TakeTickets(act);
  DropSettled();
  DropStaleMarks();
}

Act New(std::string url, Form form) {
  return {.url = std::move(url),
          .form = std::move(form),
          .key = random::Guid(),
          .account = Fingerprint(QARVMainSystem::userToken)};
}

bool Keep(Act act) {
  LoadOnce();
  state.acts.push_back(act);
  const bool written = Write();
  if (!written) log::Warning("\"{}\" cannot be kept on the device; it waits in memory", act.url);
  TakeTickets(act);
  return written;
}

void Drop(const std::string& key) {
  LoadOnce();
  Remove(key);
}

Routine<bool> Send(std::string key, MyWebRequest::ErrorDialogType errors) {
  LoadOnce();
  const auto kept = std::ranges::find(state.acts, key, &Act::key);
  if (kept == state.acts.end()) co_return true;
  Act act = *kept;  // a copy: the list may change while it is sent
  const MarkedWithTheGrant marking(act);
  const auto sent = co_await MyWebRequest::Post(act.url, errors, act.form.WithLang(), true, {}, {}, act.key);
  if (!sent.answered) {
    // A refusal did nothing, so a later run must not try again. A success that could not be read did, and stays, as
    // does an error that the server left unexplained ("too many requests", a page of a server in trouble).
    const bool explained = QARVMainSystem::apiError.has_value();
    if (sent.refused || (sent.ok && explained)) Remove(act.key);
    co_return false;
  }
  if (act.grants && !prefs::SaveNow()) co_return true;  // told and tried again as any save; the act stays till then
  Remove(act.key);
  co_return true;
}

namespace {

// The grants that are done wait only for their save.
std::vector<std::string> Waiting() {
  std::vector<std::string> waiting;
  for (const Act& act : state.acts) {
    if (!(act.grants && IsMarked(act.key))) waiting.push_back(act.key);
  }
  return waiting;
}

}  // namespace

Routine<bool> SendAll(MyWebRequest::ErrorDialogType errors) {
  LoadOnce();
  DropSettled();
  const std::string account = Fingerprint(QARVMainSystem::userToken);
  if (std::erase_if(state.acts, [&](const Act& act) { return act.account != account; }) > 0) Write();
  bool answered = true;
  for (const std::string& key : Waiting()) {
    if (co_await Send(key, errors)) continue;
    answered = false;
    if (IsKept(key)) co_return false;
  }
  co_return answered;
}

bool IsWaiting() {
  LoadOnce();
  return !Waiting().empty();
}

size_t Count() {
  LoadOnce();
  return state.acts.size();
}

void Retry() {
  if (!state.loaded) return;
  if (state.writeError != 0) Write();
  DropSettled();
}

int WriteError() { return state.writeError; }

}  // namespace orchard::KeptActs
