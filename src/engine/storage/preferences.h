// Typed values that outlast the process. Changes stay in memory until Save or SaveNow; SaveNow also runs at pause and
// quit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orchard::prefs {

// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);
// Whether the file holds the key at all, a null included, which no setter writes.
bool HoldsKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Both replace the file atomically, if anything changed. Only the owner can read it.
// Save writes on a thread of its own and returns at once: a crash in the next moments may lose what it saves, never
// leave a broken file. What must survive a crash (a purchase, an account) is saved with SaveNow, which waits for the
// disk and says whether the file was written.
// A failed save keeps every value in memory and offers it to the next save, and Retry offers it in the background.
void Save();
bool SaveNow();
void Retry();
// Writes the file even when nothing changed, and waits: whether the disk takes the file now.
bool CanSave();

// kFileTooLarge: the system's limit on the size of a file, which no room that the player makes lifts.
enum class Trouble { kNone, kNoSpace, kNoPermission, kReadOnly, kOther, kFileTooLarge };
// Why the latest save that ended failed; kNone once one succeeded.
Trouble SaveTrouble();
// The trouble that a failed write's errno value means.
Trouble TroubleOf(int error);
// Values that a failed save left waiting.
bool Unsaved();

// Drops unsaved changes and reads the file, as the first use and a change of folder do. A file that cannot be read
// or parsed is set aside, and from a damaged one every whole value is kept.
void Reload();

// kNotAllowed: the file could not be read for want of permission; kUnreadable: for another reason.
enum class Found { kNothing, kFile, kNotAllowed, kUnreadable, kDamaged };
// What the latest reading found.
Found LastFound();
// The copies that were set aside on this device, oldest first.
std::vector<std::string> SetAsideCopies();

}  // namespace orchard::prefs
