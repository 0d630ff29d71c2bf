/*
 * Works out which of the server's resources need fetching and writes them into the data folder.
 * ChangedNames and Store both go through PathFor, so a refused name is neither listed nor written.
 * The dates that StoreStamps keeps are what the next ChangedNames compares with, so it belongs
 * after the files are in place.
 */
#include "tools/resources/synced_files.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard::tools::synced {
namespace {

constexpr std::string_view kStampFile = "GetResourcesCreateTime.dat";
constexpr std::string_view kDatesFile = "GetResourcesDate.dat";
constexpr std::string_view kOwnFiles[] = {kStampFile,  kDatesFile,       "Cache",
                                          "image.png", "Screenshot.png", "twitter_share.png"};

std::string OwnPath(std::string_view file) { return folders::Data() + "/" + std::string(file); }

bool IsOwn(std::string_view step) { return std::ranges::count(kOwnFiles, step) > 0; }

// In the folders of the name, where the game's look-up finds a file by its name as well. Absent for a name that would
// leave the data folder or reach into what the application keeps there.
std::optional<std::string> PathFor(const std::string& name) {
  auto path = files::SafeJoin(folders::Data(), name);
  // The result of SafeJoin is tested first, since FolderExists needs the path. "Cache/a.png" is
  // refused for its first step and "bg/image.png" for its last.
  if (!path || IsOwn(Split(name, '/').front()) || IsOwn(FileName(name)) || files::FolderExists(*path)) {
    return std::nullopt;
  }
  return path;
}

// Texts are taken without quotes, so a date of 5 and a date of "5" count as equal.
std::string AsText(const Json& date) { return date.IsText() ? date.AsText() : date.Dump(); }

}  // namespace

// A file that can't be read gives no value, which differs even from an empty stamp.
bool HasStamp(const std::string& stamp) { return files::Read(OwnPath(kStampFile)) == stamp; }

void StoreStamps(const std::string& stamp, const std::string& dates) {
  // The dates go first: if writing them fails, the old stamp stays and HasStamp does not vouch for
  // dates that were not stored.
  if (files::Write(OwnPath(kDatesFile), dates)) files::Write(OwnPath(kStampFile), stamp);
}

std::vector<std::string> ChangedNames(const std::vector<std::string>& names, const Json& dates) {
  const Json stored = Json::Parse(files::Read(OwnPath(kDatesFile)).value_or("")).value_or(Json());
  std::vector<std::string> changed;
  for (const std::string& name : names) {
    const Json* now = dates.Find(name);
    const Json* before = stored.Find(name);
    if (!PathFor(name)) {
      log::Warning("The resource {} is skipped for its name", Json(name).Dump());
    } else if (!now || !before || AsText(*now) != AsText(*before)) {
      changed.push_back(name);
    }
  }
  return changed;
}

bool Store(const std::string& name, std::string_view bytes) {
  const auto path = PathFor(name);
  return path && files::Write(*path, bytes);
}

}  // namespace orchard::tools::synced
