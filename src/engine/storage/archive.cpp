#include "engine/storage/archive.h"

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace orchard {
namespace {

// No asset comes near this, so a file that claims more is damaged or hostile.
constexpr zip_uint64_t kLargestFile = 256 << 20;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Workers read bundles too, so the list of damaged ones has a lock.
std::mutex damagedLock;
[[clang::no_destroy]] std::vector<std::string> damagedFiles;

void ReportDamage(const std::string& file) {
  if (file.empty()) return;  // bytes in memory have no file to fetch again
  const std::scoped_lock lock(damagedLock);
  if (std::ranges::find(damagedFiles, file) == damagedFiles.end()) damagedFiles.push_back(file);
}

// A handle cannot be shared between threads, so each thread that reads opens one of its own, on the same file or on the
// same bytes, which then live as long as whoever may read them.
struct ZipSource {
  std::string file;
  std::shared_ptr<const std::string> bytes;

  ZipHandle Open() const {
    zip_source_t* source = bytes ? zip_source_buffer_create(bytes->data(), bytes->size(), 0, nullptr)
                                 : zip_source_file_create(file.c_str(), 0, -1, nullptr);
    ZipHandle zip(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!zip) zip_source_free(source);
    // The library takes an empty file for an empty archive, but here it is a download that went wrong.
    zip_stat_t stat{};
    if (zip && (zip_source_stat(source, &stat) != 0 || stat.size == 0)) zip.reset();
    return zip;
  }
};

std::optional<zip_stat_t> StatOf(zip_t* zip, const std::string& path) {
  zip_stat_t stat{};
  if (zip_stat(zip, path.c_str(), 0, &stat) != 0 || stat.size > kLargestFile) return std::nullopt;
  return stat;
}

// `count` bytes from `start` of a stored file, which the library reads without its checksum, since it cannot check a
// part.
bool ReadStoredPart(zip_t* zip, zip_uint64_t index, zip_uint64_t start, zip_uint64_t count, char* into) {
  if (count == 0) return true;  // a length of 0 would mean the rest of the file
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> part(
      zip_source_zip(zip, zip, index, 0, start, static_cast<zip_int64_t>(count)), zip_source_free);
  if (!part || zip_source_open(part.get()) != 0) return false;
  for (zip_uint64_t done = 0; done < count;) {
    const zip_int64_t read = zip_source_read(part.get(), into + done, count - done);
    if (read <= 0) return false;
    done += read;
  }
  return zip_source_close(part.get()) == 0;
}

// The library checks the whole of a stored file with zlib's checksum, which was most of the time in finding a sound;
// libdeflate's is four times as fast. The file is read in two parts, neither of them the whole.
std::optional<std::string> ExtractStored(zip_t* zip, const zip_stat_t& stat) {
  std::string bytes(stat.size, '\0');
  if (stat.size > 0 && !(ReadStoredPart(zip, stat.index, 0, 1, bytes.data()) &&
                         ReadStoredPart(zip, stat.index, 1, stat.size - 1, bytes.data() + 1))) {
    return std::nullopt;
  }
  if (libdeflate_crc32(0, bytes.data(), bytes.size()) != stat.crc) return std::nullopt;
  return bytes;
}

std::optional<std::string> Extract(zip_t* zip, const zip_stat_t& stat) {
  const bool plain = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method == ZIP_EM_NONE;
  if (plain && stat.comp_method == ZIP_CM_STORE) return ExtractStored(zip, stat);

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, stat.index, 0), zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes(stat.size, '\0');
  if (zip_fread(file.get(), bytes.data(), stat.size) != std::ssize(bytes)) return std::nullopt;
  char beyond = 0;  // the checksum is compared when reading runs into the end
  if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
  return bytes;
}

// Nothing when the bytes do not come out whole, which is then reported for `zipFile`.
std::optional<std::string> ExtractOrReport(zip_t* zip, const zip_stat_t& stat, const std::string& zipFile) {
  auto bytes = Extract(zip, stat);
  if (!bytes) ReportDamage(zipFile);
  return bytes;
}

class ZipArchive final : public Archive {
 public:
  ZipArchive(std::string name, ZipSource source, ZipHandle zip)
      : name_(std::move(name)), source_(std::move(source)), zip_(std::move(zip)) {}

  std::vector<std::string> Paths() const override {
    std::vector<std::string> paths;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip_.get(), 0); ++index) {
      if (const char* path = zip_get_name(zip_.get(), index, 0)) paths.emplace_back(path);
    }
    return paths;
  }

  std::optional<std::string> Read(const std::string& path) const override {
    const auto stat = StatOf(zip_.get(), path);
    auto bytes = stat ? ExtractOrReport(zip_.get(), *stat, source_.file) : std::nullopt;
    if (!bytes) log::Warning("\"{}\" in the bundle \"{}\" is damaged", path, name_);
    return bytes;
  }

  bool FilesLast() const override { return false; }

  // The file must be the one that this archive found: a bundle replaced on disk meanwhile gives nothing, and is not
  // reported as damaged, since its new bytes may be whole.
  Reader ReaderOf(const std::string& path) const override {
    const auto stat = StatOf(zip_.get(), path);
    if (!stat) return nullptr;
    return [source = source_, path, expected = *stat]() -> std::optional<std::string> {
      const ZipHandle zip = source.Open();
      const auto found = zip ? StatOf(zip.get(), path) : std::nullopt;
      if (!found || found->size != expected.size || found->crc != expected.crc ||
          found->comp_method != expected.comp_method) {
        return std::nullopt;
      }
      return ExtractOrReport(zip.get(), *found, source.file);
    };
  }

  // A part is not checked; a file no longer than `count` is read whole, and checked.
  std::optional<std::string> ReadStart(const std::string& path, size_t count) const override {
    const auto stat = StatOf(zip_.get(), path);
    if (!stat) return std::nullopt;
    if (stat->size <= count) return ExtractOrReport(zip_.get(), *stat, source_.file);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), stat->index, 0),
                                                                  zip_fclose);
    std::string bytes(count, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), count) != std::ssize(bytes)) return std::nullopt;
    return bytes;
  }

 private:
  std::string name_;
  ZipSource source_;
  ZipHandle zip_;
};

ArchivePtr OpenZip(std::string name, ZipSource source) {
  ZipHandle zip = source.Open();
  if (!zip) {
    log::Warning("The bundle \"{}\" cannot be opened", name);
    return nullptr;
  }
  return std::make_shared<ZipArchive>(std::move(name), std::move(source), std::move(zip));
}

class FolderArchive final : public Archive {
 public:
  explicit FolderArchive(std::string root) : root_(std::move(root)) {}

  std::vector<std::string> Paths() const override {
    std::vector<std::string> paths;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(root_, error), end; entry != end; entry.increment(error)) {
      if (entry->is_regular_file(error)) paths.push_back(entry->path().native().substr(root_.size()));
    }
    return paths;
  }

  std::optional<std::string> Read(const std::string& path) const override {
    auto bytes = files::Read(root_ + path);
    if (!bytes) log::Warning("\"{}{}\" cannot be read", root_, path);
    return bytes;
  }

  Reader ReaderOf(const std::string& path) const override {
    return [file = root_ + path] { return files::Read(file); };
  }

  bool FilesLast() const override { return true; }

  std::optional<std::string> ReadStart(const std::string& path, size_t count) const override {
    return files::ReadStart(root_ + path, count);
  }

 private:
  std::string root_;  // ends with "/"
};

}  // namespace

ArchivePtr OpenZipFile(const std::string& path) {
  if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return nullptr;
  return OpenZip(path, ZipSource{.file = path});
}

ArchivePtr OpenZipBytes(std::string name, std::string bytes) {
  return OpenZip(std::move(name), ZipSource{.bytes = std::make_shared<const std::string>(std::move(bytes))});
}

std::vector<std::string> TakeDamagedZipFiles() {
  const std::scoped_lock lock(damagedLock);
  return std::exchange(damagedFiles, {});
}

ArchivePtr OpenFolder(std::string path) {
  if (!path.ends_with('/')) path += '/';
  return std::make_shared<FolderArchive>(std::move(path));
}

}  // namespace orchard
