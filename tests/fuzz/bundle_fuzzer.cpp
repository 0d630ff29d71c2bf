// Bundles and their lists. An input that begins with "PK" is a bundle file: it is opened and every asset in it is read.
// Any other input is the text of a bundle list, a blank line, and the text of a manifest: both are put into bundles of
// their own, which stand in the data folder under the names of the downloaded list and manifests, and the launch set
// is opened from them.
#include <zip.h>

#include <memory>

#include "assets/bundles/my_asset_bundle_manager.h"
#include "core/answers.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/record.h"
#include "fuzz/fuzz_home.h"

namespace orchard {
namespace {

constexpr AssetType kTypes[] = {AssetType::kSprite, AssetType::kClip,     AssetType::kText,
                                AssetType::kAtlas,  AssetType::kTemplate, AssetType::kMixer};
constexpr const char* kLists[] = {"assetbundlelist",
                                  "bg_assetbundlemanifestlist",
                                  "cg_assetbundlemanifestlist",
                                  "banner_assetbundlemanifestlist",
                                  "ui_assetbundlemanifestlist",
                                  "bt_assetbundlemanifestlist"};

void ReadEverything(Bundle& bundle) {
  for (const AssetType type : kTypes) {
    for (const std::string& name : bundle.Names(type)) {
      if (type == AssetType::kSprite) bundle.FindSprite(name);
      if (type == AssetType::kClip) bundle.FindClip(name);
      if (type == AssetType::kText) bundle.FindText(name);
      if (type == AssetType::kTemplate || type == AssetType::kMixer) bundle.FindBytes(type, name);
      if (const AtlasPtr atlas = type == AssetType::kAtlas ? bundle.FindAtlas(name) : nullptr) {
        for (const std::string& sprite : atlas->SpriteNames()) atlas->FindSprite(sprite);
      }
    }
  }
  bundle.ReleaseUnused();
  bundle.Close(Bundle::Assets::kDiscard);
}

// A ZIP file in memory, of stored files.
class ZipWriter {
 public:
  ZipWriter() : source_(zip_source_buffer_create(nullptr, 0, 0, nullptr)) {
    zip_source_keep(source_);
    zip_ = zip_open_from_source(source_, ZIP_TRUNCATE, nullptr);
  }
  ~ZipWriter() { zip_source_free(source_); }

  void Add(const std::string& path, std::string bytes) {
    texts_.push_back(std::make_unique<std::string>(std::move(bytes)));
    zip_source_t* file = zip_source_buffer(zip_, texts_.back()->data(), texts_.back()->size(), 0);
    zip_file_add(zip_, path.c_str(), file, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  }

  std::string Finish() {
    zip_close(zip_);
    zip_stat_t stat{};
    zip_source_stat(source_, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(source_);
    zip_source_read(source_, bytes.data(), stat.size);
    zip_source_close(source_);
    return bytes;
  }

 private:
  zip_source_t* source_;
  zip_t* zip_;
  std::vector<std::unique_ptr<std::string>> texts_;
};

void OpenFromLists(std::string_view text) {
  const size_t blank = text.find("\n\n");
  const std::string list(text.substr(0, blank));
  const std::string manifest(blank == std::string_view::npos ? "" : text.substr(blank + 2));
  ZipWriter zip;
  zip.Add("AssetBundleList.json", list);
  const auto listed = ReadRecord<QARVMainSystem::AssetBundleList>(list);
  for (const auto& entry : listed ? listed->list : MaybeList<QARVMainSystem::AssetBundleInfo>()) {
    if (!entry.fileName.empty()) zip.Add(entry.fileName + ".txt", manifest);
  }
  const std::string bytes = zip.Finish();
  for (const char* name : kLists) files::Write(folders::Data() + "/" + name, bytes);
  MyAssetBundleManager::CacheClear();
  MyAssetBundleManager::UI_AssetBundleManifestLoad();
  MyAssetBundleManager::ADVBT_AssetBundleManifestLoad();
}

}  // namespace
}  // namespace orchard

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orchard;
  PrepareFuzzing();
  const std::string_view bytes = BytesOf(data, size);
  if (!bytes.starts_with("PK")) {
    OpenFromLists(bytes);
  } else if (const BundlePtr bundle = Bundle::FromBytes("fuzzed", std::string(bytes))) {
    ReadEverything(*bundle);
  }
  return 0;
}
