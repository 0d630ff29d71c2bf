// The three forms in which a bundle may exist: under its plain name, under its cache name, and shipped.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/bundle.h"

namespace orchard {

struct BundleFile {
  std::string name;  // the plain name, or the cache name when the file has that
  std::string path;
};

// The file under its plain name, or else under its cache name.
std::optional<BundleFile> FindCachedBundle(const std::string& name);
// The cached file, or else where the shipped copy would be. Absent only for a name that may not be joined to a folder.
std::optional<BundleFile> FindBundle(const std::string& name, const std::string& shippedSuffix);
std::optional<BundleFile> ShippedBundle(const std::string& name, const std::string& suffix);

// Null when there is no file or it is damaged. A damaged download is deleted, to be downloaded again.
BundlePtr OpenBundle(const std::optional<BundleFile>& file);
// The downloaded file that the bundle was opened from; absent for a shipped one.
std::optional<std::string> DownloadedFileOf(const BundlePtr& bundle);

}  // namespace orchard
