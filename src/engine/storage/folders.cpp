/*
 * Works out the data, preferences and content folders and keeps them in one shared `Folders`,
 * built when a getter or setter is first called. A setter replaces its folder there, after `Tidy`.
 * The paths below the content are derived anew on each call, so they follow `SetContent`.
 */
#include "engine/storage/folders.h"

#include <cstdlib>
#include <filesystem>

namespace orchard::folders {
namespace {

namespace fs = std::filesystem;

// The empty last step makes sure of a final slash, which `parent_path` then drops: "/a/b/../c" and
// "/a/b/../c/" both give "/a/c".
std::string Tidy(const fs::path& folder) {
  std::error_code error;
  return (fs::absolute(folder, error) / "").lexically_normal().parent_path().string();
}

std::string UserFolder(const char* variable, const char* belowHome) {
  const char* chosen = std::getenv(variable);
  const char* home = std::getenv("HOME");
  // A variable that is empty or holds a relative path is ignored.
  const fs::path base = chosen && chosen[0] == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome;
  return Tidy(base / "orchard-letters");
}

std::string ContentOfThisProgram() {
  std::error_code error;
  // A program at "/opt/game/build/bin/app" finds "/opt/game/content".
  return Tidy(fs::read_symlink("/proc/self/exe", error).parent_path() / "../../content");
}

struct Folders {
  std::string data = UserFolder("XDG_DATA_HOME", ".local/share");
  std::string preferences = UserFolder("XDG_CONFIG_HOME", ".config");
  std::string content = ContentOfThisProgram();
};

Folders& Current() {
  static Folders folders;
  return folders;
}

}  // namespace

const std::string& Data() { return Current().data; }
const std::string& Preferences() { return Current().preferences; }
const std::string& Content() { return Current().content; }
std::string Resources() { return Content() + "/resources"; }
std::string Streaming() { return Content() + "/streaming"; }
std::string ExternalResources() { return Tidy(Content() + "/../ExternalResources"); }

void SetData(std::string folder) { Current().data = Tidy(std::move(folder)); }
void SetPreferences(std::string folder) { Current().preferences = Tidy(std::move(folder)); }
void SetContent(std::string folder) { Current().content = Tidy(std::move(folder)); }

void SetHome(const std::string& folder) {
  SetData(folder + "/data");
  SetPreferences(folder + "/preferences");
}

}  // namespace orchard::folders
