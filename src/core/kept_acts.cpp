#include "core/kept_acts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "core/counters.h"
#include "core/dialog/tell.h"
#include "core/input_pause.h"
#include "core/language.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/request/answer_effects.h"
#include "core/request/endpoints.h"
#include "core/server_clock.h"
#include "engine/base/cipher.h"
#include "engine/base/clock.h"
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
  std::vector<std::string> sending;
  // Answered by the server, and waiting only for the device to save what they brought: never sent again in this run.
  std::vector<std::string> answered;
  // Sent at least once, here or by an earlier run.
  std::vector<std::string> sentBefore;
  // Kept by this run.
  std::vector<std::string> keptHere;
  int writeError = 0;   // the file lacks what memory holds while it is set
  bool unread = false;  // the file is there, and what it holds is not in memory
};

State state;

}  // namespace

bool IsKept(const std::string& key) {
  return std::ranges::any_of(state.acts, [&](const Act& act) { return act.key == key; });
}

namespace {

std::string File() { return folders::Preferences() + "/kept-acts.json"; }

int64_t Now() { return static_cast<int64_t>((clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()); }

// How far the server's clock is ahead of the device's, in seconds; 0 while the server has told no time in this run.
int64_t Lead() {
  const auto lead = ServerClock::Lead();
  return lead ? lead->TotalMilliseconds() / 1000 : 0;
}

// On the server's clock once it is known. An act kept on the device's clock is put on the server's by today's lead.
int64_t AgeOf(const Act& act) { return Now() + Lead() - (act.keptAt + (act.onServerClock ? 0 : Lead())); }

// Tells tokens apart without keeping one.
std::string Fingerprint(const std::string& token) {
  std::string hex;
  for (const char byte : cipher::Pbkdf2HmacSha1(token, "kept acts", 1, 12)) {
    hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  }
  return hex;
}

constexpr std::pair<Kind, std::string_view> kKinds[] = {
    {Kind::kPlain, "plain"}, {Kind::kGrant, "grant"}, {Kind::kReport, "report"}};

std::string_view NameOf(Kind kind) {
  return std::ranges::find(kKinds, kind, &std::pair<Kind, std::string_view>::first)->second;
}

// A file written before acts had a kind tells a grant by its flag and a report by its tickets.
Kind KindOf(const Json& kept) {
  const std::string name = kept["kind"].AsText();
  for (const auto& [kind, written] : kKinds) {
    if (name == written) return kind;
  }
  if (kept["grants"].AsBool()) return Kind::kGrant;
  return kept["tickets"].AsInt() > 0 ? Kind::kReport : Kind::kPlain;
}

Json Written(const Act& act) {
  Json form = Json::Array();
  for (const FormField& field : act.form.fields) form.Add(Json::Array().Add(field.name).Add(field.value));
  Json written = Json::Object();
  written.Set("url", act.url);
  written.Set("form", std::move(form));
  written.Set("key", act.key);
  written.Set("account", act.account);
  written.Set("kind", std::string(NameOf(act.kind)));
  written.Set("tickets", act.tickets);
  written.Set("kept", act.keptAt);
  if (act.onServerClock) written.Set("clock", "server");
  if (act.tooOld) written.Set("tooOld", true);
  return written;
}

std::optional<Act> Read(const Json& kept) {
  Act act{.url = kept["url"].AsText(),
          .key = kept["key"].AsText(),
          .account = kept["account"].AsText(),
          .kind = KindOf(kept),
          .tickets = std::max(kept["tickets"].AsInt(), 0)};
  if (act.url.empty() || act.key.empty()) return std::nullopt;
  for (const Json& field : kept["form"].Items()) act.form.Add(field[0].AsText(), field[1].AsText());
  // Kept before acts had an age: it counts from the first start that reads it.
  act.keptAt = kept["kept"].IsNumber() ? kept["kept"].AsInt64() : Now();
  act.onServerClock = kept["kept"].IsNumber() && kept["clock"].AsText() == "server";
  act.tooOld = kept["tooOld"].AsBool();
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
  if (act.kind != Kind::kReport || act.tickets == 0 || IsMarked(act.key)) return;
  Mark(act.key);
  QARVMainSystem::StoryGaugeDec(act.tickets);
  prefs::Save();
}

// While a grant is sent, its answer marks it done before it adds to the counts, so that one save carries both.
class MarkedWithTheGrant {
 public:
  explicit MarkedWithTheGrant(const Act& act) {
    if (act.kind == Kind::kGrant) MyWebRequest::beforeCountedGrant = [key = act.key] { Mark(key); };
  }
  MarkedWithTheGrant(const MarkedWithTheGrant&) = delete;
  ~MarkedWithTheGrant() { MyWebRequest::beforeCountedGrant = nullptr; }
};

void Remove(const std::string& key) {
  std::erase_if(state.acts, [&](const Act& act) { return act.key == key; });
  Write();
}

bool IsAnswered(const Act& act) { return std::ranges::count(state.answered, act.key) > 0; }

// Done on the server, so that only the device's share is left.
bool IsDone(const Act& act) { return (act.kind == Kind::kGrant && IsMarked(act.key)) || IsAnswered(act); }

// An act that this run kept before the server told its time goes on the server's clock once it is known, by this run's
// lead, so that a device clock that is put right later cannot make it younger.
void PutOnServerClock() {
  if (!ServerClock::Lead()) return;
  bool moved = false;
  for (Act& act : state.acts) {
    if (act.onServerClock || std::ranges::count(state.keptHere, act.key) == 0) continue;
    act.keptAt += Lead();
    act.onServerClock = moved = true;
  }
  if (moved) Write();
}

// Too old for the server to know it again: sent now, it would act a second time. It stays marked in the file until
// the player has been told.
void MarkTooOld() {
  PutOnServerClock();
  // An act that is done on the server waits only for its save.
  const auto tooOld = [](const Act& act) {
    return !act.tooOld && AgeOf(act) > int64_t{kMaxAgeDays} * 24 * 60 * 60 && !IsDone(act) && !IsSending(act.key);
  };
  bool marked = false;
  for (Act& act : state.acts) {
    if (!tooOld(act)) continue;
    log::Warning("\"{}\" was kept for more than {} days without an answer; it is dropped, not sent again", act.url,
                 kMaxAgeDays);
    act.tooOld = marked = true;
  }
  if (marked) Write();
}

// A grant is done once its mark is saved with it, and an answered act once what it took is saved.
bool IsSettled(const Act& act) { return IsDone(act) && !prefs::Unsaved(); }

void DropSettled() {
  if (std::erase_if(state.acts, IsSettled) > 0) Write();
}

void LoadOnce() {
  if (!state.loaded) Load();
  MarkTooOld();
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
  for (const Act& act : state.acts) {
    TakeTickets(act);
    state.sentBefore.push_back(act.key);
  }
  DropSettled();
  DropStaleMarks();
  MarkTooOld();
}

Act New(std::string url, Form form, Kind kind) {
  return {.url = std::move(url),
          .form = std::move(form),
          .key = random::Guid(),
          .account = Fingerprint(QARVMainSystem::userToken),
          .kind = kind,
          .keptAt = Now() + Lead(),
          .onServerClock = ServerClock::Lead().has_value()};
}

bool Keep(Act act) {
  LoadOnce();
  // The same act kept again, as a purchase that the store delivers once more after a restart.
  if (IsKept(act.key)) return state.writeError == 0;
  state.keptHere.push_back(act.key);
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

namespace {

// An act's age is told by the server's clock, which a run asks for before it sends one.
Routine<> AskServerTime(MyWebRequest::ErrorDialogType errors) {
  if (ServerClock::Lead()) co_return;
  co_await MyWebRequest::Post("time/get", errors, std::nullopt, false);
  MarkTooOld();
}

Routine<MyWebRequest::Result> SendOnce(Act act, MyWebRequest::ErrorDialogType errors) {
  const MarkedWithTheGrant marking(act);
  co_return co_await MyWebRequest::Post(act.url, errors, act.form.WithLang(), true, {}, {}, act.key);
}

// The gems, hearts and points as they are now, in place of those of the act's first processing.
Routine<> ReadBalancesAgain(Act act, MyWebRequest::ErrorDialogType errors) {
  co_await MyWebRequest::Post("user/status", errors);
  const auto event = std::ranges::find(act.form.fields, "eventID", &FormField::name);
  if (act.url.starts_with("event/") && event != act.form.fields.end()) {
    co_await MyWebRequest::Post("event/status", errors, Form{{"eventID", event->value}}.WithLang());
  }
}

// What the player reads while a waiting act is sent again in a new one's place, and after it was answered when no
// screen of its own shows what it brought.
struct Note {
  std::string_view url;
  Caption sentAgain;
  Caption onItsWay;  // while it is under way already
  std::optional<Caption> answered = std::nullopt;
};

constexpr Caption kRefillSentAgain{
    "前回の補充は、\nまだサーバーで確認されていません。\nもう一度送ります。\n新たにダイヤは使いません。",
    "Your last refill has not been confirmed by the server yet.\nIt is sent again now, and no more gems are used.",
    "Deine letzte Auffüllung hat der Server noch nicht bestätigt.\nSie wird jetzt erneut gesendet, ohne weitere "
    "Diamanten.",
    "Votre dernière recharge n’a pas encore été confirmée par le serveur.\nElle est renvoyée maintenant, sans dépenser "
    "d’autres diamants."};
constexpr Caption kRefillOnItsWay{"前回の補充を送っています。しばらくお待ちください。",
                                  "Your last refill is on its way. Please wait a moment.",
                                  "Deine letzte Auffüllung ist unterwegs. Bitte warte einen Moment.",
                                  "Votre dernière recharge est en cours d’envoi. Veuillez patienter un instant."};
constexpr Caption kDrawSentAgain{
    "前回のガチャは、\nまだサーバーで確認されていません。\nもう一度送ります。\n新たにダイヤは使いません。",
    "Your last draw has not been confirmed by the server yet.\nIt is sent again now, and no more gems are used.",
    "Deine letzte Ziehung hat der Server noch nicht bestätigt.\nSie wird jetzt erneut gesendet, ohne weitere "
    "Diamanten.",
    "Votre dernier tirage n’a pas encore été confirmé par le serveur.\nIl est renvoyé maintenant, sans dépenser "
    "d’autres diamants."};
constexpr Caption kDrawOnItsWay{"前回のガチャを送っています。しばらくお待ちください。",
                                "Your last draw is on its way. Please wait a moment.",
                                "Deine letzte Ziehung ist unterwegs. Bitte warte einen Moment.",
                                "Votre dernier tirage est en cours d’envoi. Veuillez patienter un instant."};

constexpr Caption kDrawAnswered{"前回のガチャは完了していました。\n景品はプレゼントボックスに届いています。",
                                "Your last draw went through after all.\nIts prize is waiting in the present box.",
                                "Deine letzte Ziehung hat doch geklappt.\nDer Preis wartet in der Geschenkbox.",
                                "Votre dernier tirage a bien eu lieu.\nSon lot vous attend dans la boîte à cadeaux."};

constexpr Note kNotes[] = {
    {"user/gacha/play", kDrawSentAgain, kDrawOnItsWay, kDrawAnswered},
    {"user/storypoint/addStoryGauge", kRefillSentAgain, kRefillOnItsWay},
    {"user/stamina/add", kRefillSentAgain, kRefillOnItsWay},
    {"user/storypoint/addStoryPoint", kRefillSentAgain, kRefillOnItsWay},
    {"user/missionpoint/add", kRefillSentAgain, kRefillOnItsWay},
    {"event/storypoint/add", kRefillSentAgain, kRefillOnItsWay},
    {"event/missionpoint/add", kRefillSentAgain, kRefillOnItsWay},
};

// Marks an act as under way for as long as it lives.
class Sending {
 public:
  explicit Sending(std::string key) : key_(std::move(key)) { state.sending.push_back(key_); }
  Sending(const Sending&) = delete;
  ~Sending() {
    if (const auto at = std::ranges::find(state.sending, key_); at != state.sending.end()) state.sending.erase(at);
  }

 private:
  std::string key_;
};

}  // namespace

Routine<bool> Send(std::string key, MyWebRequest::ErrorDialogType errors) {
  LoadOnce();
  if (IsKept(key)) co_await AskServerTime(errors);
  if (IsSending(key)) {
    co_await Until([key] { return !IsSending(key); });
    co_return !IsKept(key);
  }
  const auto kept = std::ranges::find(state.acts, key, &Act::key);
  if (kept == state.acts.end()) co_return true;
  if (kept->tooOld) co_return false;
  const bool resent = std::ranges::count(state.sentBefore, kept->key) > 0;
  // Without the server's time the age of an act sent before is counted on the device's clock alone, which may be far
  // behind: it might then go after the server has forgotten its answer, and act twice. It waits for a run that knows.
  if (resent && !ServerClock::Lead()) {
    log::Warning("\"{}\" waits: the server's time is not known, and with it the act's age", kept->url);
    co_return false;
  }
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, since the list may change while it is sent.
  const Act act = *kept;
  const Sending sending(act.key);
  if (!resent) state.sentBefore.push_back(act.key);
  const auto sent = co_await SendOnce(act, errors);
  if (!sent.answered) {
    // Only a refusal in the server's words is known to have done nothing, so that a later run must not try again. A
    // success that could not be read did act, and an error that the server left unexplained (too many requests, a
    // gateway's page, even one in JSON) may have followed the act: those stay, whatever the player chose, and the
    // balances that such an act spends are read again, for the screens to show what is known.
    if (sent.Refused()) {
      Remove(act.key);
    } else if (act.kind != Kind::kReport && MyWebRequest::ActsOnce(act.url)) {
      co_await ReadBalancesAgain(act, NOTIFY);
    }
    co_return false;
  }
  // A grant, or the tickets that the act took, is saved before the act goes, so that a kill between the two writes
  // never loses it. A device that cannot save is told and tried again as any save, and the act stays till then; the
  // server has done its share, so it is not sent again for that.
  const bool saved = act.kind == Kind::kPlain || (act.kind == Kind::kReport && act.tickets == 0) || prefs::SaveNow();
  if (saved) {
    Remove(act.key);
  } else {
    state.answered.push_back(act.key);
  }
  if (resent && act.kind != Kind::kReport && MyWebRequest::ActsOnce(act.url)) co_await ReadBalancesAgain(act, errors);
  co_return true;
}

namespace {

const Note* NoteOf(std::string_view url) {
  const Note* note = std::ranges::find(kNotes, url, &Note::url);
  return note == std::end(kNotes) ? nullptr : note;
}

}  // namespace

Routine<std::optional<bool>> SendInstead(std::string url, Form naming) {
  const std::string key = Waiting(url, naming);
  if (key.empty()) co_return std::nullopt;
  if (const Note* note = NoteOf(url)) {
    co_await TellOK((IsSending(key) ? note->onItsWay : note->sentAgain).Now(), GateDuringOK::Untouched);
  } else {
    log::Error("\"{}\" has no note for being sent again", url);
  }
  const InputPause pause;
  co_return co_await Send(key, YESNO);
}

std::string Waiting(std::string_view url, const Form& naming) {
  LoadOnce();
  const std::string account = Fingerprint(QARVMainSystem::userToken);
  const auto named = [&](const Act& act) {
    return std::ranges::all_of(naming.fields, [&](const FormField& field) {
      return std::ranges::any_of(
          act.form.fields, [&](const FormField& held) { return held.name == field.name && held.value == field.value; });
    });
  };
  for (const Act& act : state.acts) {
    if (act.url == url && act.account == account && !act.tooOld && !IsDone(act) && named(act)) {
      return act.key;
    }
  }
  return "";
}

bool IsSending(const std::string& key) { return std::ranges::count(state.sending, key) > 0; }

std::vector<Act> Expired() {
  LoadOnce();
  std::vector<Act> expired;
  std::ranges::copy_if(state.acts, std::back_inserter(expired), &Act::tooOld);
  return expired;
}

namespace {

// The grants that are done wait only for their save, and the acts too old to send only for the player to be told.
std::vector<std::string> Unsent() {
  std::vector<std::string> waiting;
  for (const Act& act : state.acts) {
    if (!act.tooOld && !IsDone(act)) waiting.push_back(act.key);
  }
  return waiting;
}

}  // namespace

Routine<bool> SendAll(MyWebRequest::ErrorDialogType errors) {
  LoadOnce();
  DropSettled();
  const std::string account = Fingerprint(QARVMainSystem::userToken);
  if (std::erase_if(state.acts, [&](const Act& act) { return act.account != account; }) > 0) Write();
  if (!Unsent().empty()) co_await AskServerTime(errors);
  bool answered = true;
  for (const std::string& key : Unsent()) {
    const auto kept = std::ranges::find(state.acts, key, &Act::key);
    if (kept == state.acts.end()) continue;  // gone meanwhile, answered on a tap's road
    const Note* note = NoteOf(kept->url);
    if (co_await Send(key, errors)) {
      // No screen of its own shows what it brought, so the player learns where it went.
      if (note && note->answered) co_await TellOK(note->answered->Now(), GateDuringOK::HeldOn);
      continue;
    }
    answered = false;
    if (IsKept(key)) co_return false;
  }
  co_return answered;
}

bool IsWaiting() {
  LoadOnce();
  return !Unsent().empty();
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
