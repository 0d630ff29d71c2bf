#include "engine/storage/archive.h"

#include <zip.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace orchard {
namespace {

// No asset comes near this, so a file that claims more is damaged or hostile.
constexpr zip_uint64_t kLargestFile = 256 << 20;

class ZipArchive final : public Archive {
 public:
  explicit ZipArchive(std::string name, std::string bytes = {}) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  bool OpenFile() { return Open(zip_source_file_create(name_.c_str(), 0, -1, nullptr)); }
  bool OpenBytes() { return Open(zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr)); }

  std::vector<std::string> Paths() const override {
    std::vector<std::string> paths;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip_.get(), 0); ++index) {
      if (const char* path = zip_get_name(zip_.get(), index, 0)) paths.emplace_back(path);
    }
    return paths;
  }

  std::optional<std::string> Read(const std::string& path) const override {
    auto bytes = Extract(path.c_str());
    if (!bytes) log::Warning("\"{}\" in the bundle \"{}\" is damaged", path, name_);
    return bytes;
  }

 private:
  bool Open(zip_source_t* source) {
    if (source) zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!zip_) zip_source_free(source);
    // The library takes an empty file for an empty archive, but here it is a download that went wrong.
    zip_stat_t stat{};
    if (zip_ && zip_source_stat(source, &stat) == 0 && stat.size > 0) return true;
    log::Warning("The bundle \"{}\" cannot be opened", name_);
    return false;
  }

  std::optional<std::string> Extract(const char* path) const {
    zip_stat_t stat{};
    if (zip_stat(zip_.get(), path, 0, &stat) != 0 || stat.size > kLargestFile) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), stat.index, 0),
                                                                  zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes(stat.size, '\0');
    if (zip_fread(file.get(), bytes.data(), stat.size) != std::ssize(bytes)) return std::nullopt;
    char beyond = 0;  // the checksum is compared when reading runs into the end
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
  }

  std::string name_;
  std::string bytes_;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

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

  std::optional<std::string> ReadStart(const std::string& path, size_t count) const override {
    return files::ReadStart(root_ + path, count);
  }

 private:
  std::string root_;  // ends with "/"
};

}  // namespace

ArchivePtr OpenZipFile(const std::string& path) {
  if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return nullptr;
  const auto archive = std::make_shared<ZipArchive>(path);
  return archive->OpenFile() ? archive : nullptr;
}

ArchivePtr OpenZipBytes(std::string name, std::string bytes) {
  const auto archive = std::make_shared<ZipArchive>(std::move(name), std::move(bytes));
  return archive->OpenBytes() ? archive : nullptr;
}

ArchivePtr OpenFolder(std::string path) {
  if (!path.ends_with('/')) path += '/';
  return std::make_shared<FolderArchive>(std::move(path));
}

}  // namespace orchard
