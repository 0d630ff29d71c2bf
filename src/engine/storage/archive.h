// A set of named files that assets are read from: a ZIP file or a folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orchard {

class Archive {
 public:
  virtual ~Archive() = default;

  // Every file's path within the archive, with "/" between its folders.
  virtual std::vector<std::string> Paths() const = 0;

  // Nothing, with one log line, when the file is damaged.
  virtual std::optional<std::string> Read(const std::string& path) const = 0;

  // Reads the file on any thread, without a log line, so that a worker can read what the main thread only asked for.
  // Null when a ZIP file has no such file; nothing when the ZIP file has since been replaced.
  using Reader = std::function<std::optional<std::string>()>;
  virtual Reader ReaderOf(const std::string& path) const = 0;
  // At most the first `count` bytes, without a log line. A ZIP file checks them only when they are the whole file.
  virtual std::optional<std::string> ReadStart(const std::string& path, size_t count) const = 0;
  // Whether a reader still finds the same file later in the run: a folder's files are the game's own, while a bundle
  // may be replaced or deleted by a download or a clearing of the cache.
  virtual bool FilesLast() const = 0;
};

using ArchivePtr = std::shared_ptr<const Archive>;

// Null when the file is missing; null, with one log line, when it is no ZIP file.
ArchivePtr OpenZipFile(const std::string& path);
ArchivePtr OpenZipBytes(std::string name, std::string bytes);
// The ZIP files, each once, in which a file has been found since the last call whose bytes do not match the file's own
// checksum: damaged on the disk, not replaced. Any thread may find one.
std::vector<std::string> TakeDamagedZipFiles();

// A missing folder is an empty archive.
ArchivePtr OpenFolder(std::string path);

}  // namespace orchard
