// What the player has seen and heard. Kept in a file of its own beside the preferences, handed to its writer as flags
// are added and waited for every half second and at every pause, so that a kill loses at most the last moment.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace orchard {

struct ReadFlags {
  // An entry is set when its value is 1.
  using Table = std::map<std::string, int, std::less<>>;

  static inline Table AlreadyRead;             // text blocks, by `ReadFlagKey`
  static inline Table AlreadyRead_Select;      // choices, by script number and target label
  static inline Table AlreadyRead_SelectJump;  // "@seljumpflag"
  static inline Table AlreadyRead_CG;          // stills, by name without extension
  static inline Table AlreadyRead_BGM;         // music, by upper-case name without extension
  static inline Table AlreadyRead_Movie;
  static inline Table AlreadyRead_Scenario;  // "@replayflag"
  static inline Table AlreadyRead_Battle;    // "@battleflag"

  // A number for each script, by name without extension. A script that lacks one gets the next when it is played.
  static inline Table ScenarioID;

  static bool IsSet(const Table& table, std::string_view key) {
    const auto entry = table.find(key);
    return entry != table.end() && entry->second == 1;
  }
  // Enters the built-in scripts in `ScenarioID`, over entries of the same name.
  static void IndexBuiltInScripts();
  static int NumberOf(const std::string& script);
  // Such as "12_40".
  static std::string ReadFlagKey(const std::string& script, int block);

  // Indexes the built-in scripts and adds what the file holds. Until then nothing is written, so that a start keeps
  // what the last run read.
  static void Load();
  // Writes in the background what changed since the last write. A flag is mostly set by adding it, which is cheap to
  // see in every frame; `whole` also finds one that changed in place. KeepNow waits for the disk.
  static void Keep(bool whole = false);
  // Writes again what a failed write left out.
  static void Retry();
  // Why the latest write of the file failed, as an errno value; 0 once one succeeded.
  static int WriteError();
  static void KeepNow();
};

}  // namespace orchard
