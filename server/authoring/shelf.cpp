/*
 * Keeps the authoring files below one root folder. Reading, writing, listing, removing and dating
 * all turn their path into a real one through Locate, which refuses what is not plain. The root is
 * either a given folder, which stays, or a temporary one, which the destructor removes.
 */
#include "server/authoring/shelf.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "server/base/files.h"
#include "server/base/refusal.h"

namespace orchard::server {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestName = 255;

fs::path MakeTemporaryFolder() {
  // mkdtemp replaces the six X in place, so `name` holds the real folder afterwards.
  std::string name = fs::temp_directory_path() / "orchard-authoring-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  return name;
}

}  // namespace

bool IsPlainName(std::string_view name) {
  // As signed chars, the bytes of non-ASCII letters would be negative and count as control
  // characters.
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name.size() <= kLongestName && name != "." && name.find("..") == std::string_view::npos &&
         std::ranges::none_of(name, forbidden);
}

// Each part between slashes must be plain, so "/a", "a//b" and "a/" fail on an empty part.
bool IsPlainPath(std::string_view path) {
  for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
    if (!IsPlainName(path.substr(0, slash))) return false;
    path.remove_prefix(slash + 1);
  }
  return IsPlainName(path);
}

Shelf::Shelf(const std::string& folder, const std::string& samples)
    : root_(folder.empty() ? MakeTemporaryFolder() : fs::path(folder)), temporary_(folder.empty()) {
  // A temporary folder exists already, so create_directories returns false for it and `temporary_`
  // has to mark it as new.
  const bool isNew = fs::create_directories(root_) || temporary_;
  if (isNew && fs::is_directory(samples)) fs::copy(samples, root_, fs::copy_options::recursive);
}

Shelf::~Shelf() {
  // The error code keeps remove_all from throwing out of the destructor.
  std::error_code ignored;
  if (temporary_) fs::remove_all(root_, ignored);
}

fs::path Shelf::Locate(const std::string& path) const {
  if (!IsPlainPath(path)) throw Refusal(Status::BadRequest, "not a plain name");
  return root_ / path;
}

std::optional<std::string> Shelf::Read(const std::string& path) const {
  const fs::path file = Locate(path);
  return fs::is_regular_file(file) ? std::optional(ReadFile(file)) : std::nullopt;
}

void Shelf::Write(const std::string& path, std::string_view bytes) const {
  const fs::path file = Locate(path);
  // Staged inside the root so that the rename stays on one file system. Readers see the old file
  // or the new one, not half of it.
  const fs::path staged = root_ / "incoming";
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): its length goes with it.
  if (!std::ofstream(staged, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw std::runtime_error("cannot write " + staged.string());
  }
  // The file system's own clock is too coarse to tell two quick uploads apart.
  fs::last_write_time(staged, fs::file_time_type::clock::now());
  // A rename creates no folders, so the parents must exist first.
  fs::create_directories(file.parent_path());
  fs::rename(staged, file);
}

void Shelf::Remove(const std::string& path) const { fs::remove_all(Locate(path)); }

std::vector<std::string> Shelf::List(const std::string& folder) const {
  const fs::path top = Locate(folder);
  std::vector<std::string> files;
  if (!fs::is_directory(top)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
    const std::string path = entry.path().lexically_relative(top);
    // Names that Locate would refuse are left out, so each listed file can be read again by its
    // path.
    if (entry.is_regular_file() && IsPlainPath(path)) files.push_back(path);
  }
  std::ranges::sort(files);
  return files;
}

std::string Shelf::DateOf(const std::string& path) const {
  return std::to_string(std::chrono::file_clock::to_sys(fs::last_write_time(Locate(path))).time_since_epoch().count());
}

}  // namespace orchard::server
