// The authoring server's folder. Every name from outside passes through here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orchard::server {

// A name for one file or folder: not empty, without separators, ".." or control characters.
bool IsPlainName(std::string_view name);
// Plain names with slashes between them.
bool IsPlainPath(std::string_view path);

// Paths are relative to the folder; one that is not plain is refused.
class Shelf {
 public:
  // A new folder starts as a copy of `samples`. Without a `folder`, a temporary one lasts as long as the shelf.
  Shelf(const std::string& folder, const std::string& samples);
  Shelf(const Shelf&) = delete;
  ~Shelf();

  std::optional<std::string> Read(const std::string& path) const;
  // Replaces the file at one stroke.
  void Write(const std::string& path, std::string_view bytes) const;
  // A file, or a folder with all it holds.
  void Remove(const std::string& path) const;
  // The files at any depth, relative to `folder`, sorted.
  std::vector<std::string> List(const std::string& folder) const;
  // A text that differs after every change of the file.
  std::string DateOf(const std::string& path) const;

 private:
  std::filesystem::path Locate(const std::string& path) const;

  std::filesystem::path root_;
  bool temporary_;
};

}  // namespace orchard::server
