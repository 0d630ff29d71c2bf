// Typed values that outlast the process. Changes stay in memory until Save or SaveNow; SaveNow also runs at pause and
// quit.
#pragma once

#include <string>
#include <string_view>

namespace orchard::prefs {

// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Both replace the file atomically, if anything changed. Only the owner can read it.
// Save writes on a thread of its own and returns at once: a crash in the next moments may lose what it saves, never
// leave a broken file. What must survive a crash (a purchase, an account) is saved with SaveNow, which waits for the
// disk and says whether the file was written.
void Save();
bool SaveNow();
// Drops unsaved changes and reads the file, as the first use and a change of folder do. An unreadable file is set
// aside.
void Reload();

}  // namespace orchard::prefs
