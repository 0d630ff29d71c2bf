// What the device has sent and not yet seen answered, where losing it loses something: the reports of played scenarios,
// whose progress lives on the server, the refills and draws that spend gems, and the log entries of purchases. Each act
// is written with its request key to a file of its own beside the preferences before it is sent, and removed once
// answered, so that a later run sends it again with the same key and the server acts once.
//
//   const KeptActs::Act act = KeptActs::New("user/stamina/add", Form{{"usePoint", "1"}}, KeptActs::Kind::kGrant);
//   if (!KeptActs::Keep(act)) ...  // not on the device: refuse it
//   if (co_await KeptActs::Send(act.key, YESNO)) ...
//
// A tap that would spend again while an act of its kind waits sends that act instead (`SendInstead`): that is the one
// road on which a kept act is sent again in a new one's place, and it tells the player so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/my_web_request.h"

namespace orchard::KeptActs {

// How long an act may wait, counted on the server's clock. The server remembers a keyed answer a day longer, so that a
// resend acts once; an act kept longer is never sent as if it were new: it is marked too old, and once the player has
// been told, dropped.
inline constexpr int kMaxAgeDays = 30;

// What an act leaves on this device, which decides when it is done.
enum class Kind {
  kPlain,   // nothing: done once answered (a refill of points, a draw, a purchase's log entry)
  kGrant,   // its answer grants what this device counts (tickets, stamina): done once saved with its mark
  kReport,  // a report of what was played, which took `tickets` from this device: done once they are saved
};

struct Act {
  std::string url;
  Form form;  // without "lang", which each attempt adds in the language of the moment
  std::string key;
  // The account that did it, as a fingerprint of its token. Another account, or the same one after a take-over, never
  // sends it.
  std::string account;
  Kind kind = Kind::kPlain;
  // Story tickets that a report takes from this device when it is first kept.
  int tickets = 0;
  // When it was first kept, in seconds since 1970 (UTC): on the server's clock when `onServerClock`, else on the
  // device's (an act kept before the server told its time in that run, or by an earlier version).
  int64_t keptAt = 0;
  bool onServerClock = false;
  // Too old to be sent: it waits only until the player has been told.
  bool tooOld = false;
};

// With a request key of its own, for the account of the moment.
Act New(std::string url, Form form, Kind kind = Kind::kPlain);

// Writes the act beside the preferences, then takes its tickets. False when the file could not be written: the act is
// then kept in memory, and written again with the next change or retry. An act whose key is kept already is kept once.
bool Keep(Act act);

// Forgets an act that is not to be sent after all.
void Drop(const std::string& key);

// Sends a kept act with its key; true once the server has answered it. The answer is applied as any other, and a grant
// is saved at once, together with the mark that it is done. An act sent before (in this run or an earlier one) may be
// answered with what the server kept from its first processing, whose balances are of that moment: after such an
// answer to an act that spends, the balances are read again. An act that the server refused in words has done nothing,
// and is dropped; any other error (a gateway's page, too many requests, an answer that cannot be read) may have
// followed the act, which stays, whatever the player answered. An act under way already is waited for, not sent twice.
Routine<bool> Send(std::string key, MyWebRequest::ErrorDialogType errors);

// The one road for a tap that would spend again while an act to `url` (whose form holds every field of `naming`) waits:
// the player is told that the waiting act is sent again in the new one's place, and with its key, so that no more gems
// are spent; then it is sent. Absent when none waits, else whether the server answered it. The caller holds no
// `InputPause` meanwhile: the note waits for the player's tap.
Routine<std::optional<bool>> SendInstead(std::string url, Form naming = {});

// The key of the oldest act of this account to `url`, whose form holds every field of `naming`, that is still to be
// sent; empty when there is none.
std::string Waiting(std::string_view url, const Form& naming = {});
// Whether that act is being sent right now.
bool IsSending(const std::string& key);

// The acts that are too old to be sent, for the player to be told; `Drop` each once told. They stay in the file till
// then, so that a kill before the message loses neither.
std::vector<Act> Expired();

// Sends every act of this account that is left, oldest first, up to one that is neither answered nor refused, and
// tells the player where what an answered draw brought went. True when the server answered each.
Routine<bool> SendAll(MyWebRequest::ErrorDialogType errors);

// Whether the act is still kept: neither answered nor refused in words.
bool IsKept(const std::string& key);
// Whether an act is left to send.
bool IsWaiting();
// How many acts are kept, sent or not.
size_t Count();

// Writes again what a failed write left out, and drops the grants that are saved.
void Retry();
// Why the latest write of the file failed, as an errno value; 0 once one succeeded.
int WriteError();

// Reads the file again, as a fresh start does; the first use of any function above reads it too. An act whose tickets
// a kill kept from being taken takes them now.
void Load();

}  // namespace orchard::KeptActs
