// The manifests, which say which bundle holds which picture.
#include "assets/bundles/bundle_source.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/download/asset_cache.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace orchard {
namespace {

using Registry = MyAssetBundleManager;

struct ManifestList {
  const char* bundle;
  const Registry::Names& describes;
  Registry::Manifests& manifests;
  bool dropsQuotes;
};

constexpr ManifestList kBackgrounds{"bg_assetbundlemanifestlist", Registry::bundleName_BG,
                                    Registry::assetBundleManifestDic_BG, false};
constexpr ManifestList kStills{"cg_assetbundlemanifestlist", Registry::bundleName_CG,
                               Registry::assetBundleManifestDic_CG, false};
constexpr ManifestList kBanners{"banner_assetbundlemanifestlist", Registry::bundleName_BANNER,
                                Registry::assetBundleManifestDic_BANNER, true};
constexpr ManifestList kInterface{"ui_assetbundlemanifestlist", Registry::bundleName_UI,
                                  Registry::assetBundleManifestDic_UI, true};
constexpr ManifestList kButtons{"bt_assetbundlemanifestlist", Registry::bundleName_ADVBT,
                                Registry::assetBundleManifestDic_ADVBT, true};

Registry::Names AssetNames(const std::string& manifest, bool dropsQuotes) {
  Registry::Names names;
  for (const std::string& line : SplitLines(dropsQuotes ? ReplaceAll(manifest, "\"", "") : manifest)) {
    if (!Contains(line, "Assets/")) continue;
    const std::string file = line.substr(line.rfind('/') + 1);
    names.push_back(file.substr(0, file.rfind('.')));
  }
  return names;
}

// What a faulty server or a torn write leaves where a manifest should be.
bool IsReadable(std::string_view manifest) { return IsValidUtf8(manifest) && manifest.find('\0') == manifest.npos; }

// False when the file is missing, damaged or holds a manifest that cannot be read. A downloaded one is then deleted,
// to be fetched again.
bool ReadFrom(const ManifestList& list, const BundleFile& file) {
  BundlePtr bundle = Registry::Registered(file.name);
  if (!bundle) bundle = OpenBundle(file);
  Registry::Manifests manifests;
  for (const std::string& name : bundle ? list.describes : Registry::Names{}) {
    const auto manifest = bundle->FindText(name);
    if (!manifest) continue;
    if (!IsReadable(*manifest)) {
      log::Warning("\"{}\" holds no readable manifest of \"{}\"", file.path, name);
      Registry::assetBundleDic.erase(file.name);
      bundle->Close(Bundle::Assets::kDiscard);
      ForgetDamagedDownload(file.path);
      list.manifests.clear();
      return false;
    }
    manifests[name] = AssetNames(*manifest, list.dropsQuotes);
  }
  Registry::Register(file.name, bundle);
  list.manifests = std::move(manifests);
  return bundle != nullptr;
}

void Read(const ManifestList& list) {
  const BundleFile file = *FindBundle(list.bundle, Registry::addStrLIST);
  // The shipped copy serves until a damaged download is fetched again.
  if (!ReadFrom(list, file) && IsInCache(file.path)) ReadFrom(list, *ShippedBundle(list.bundle, Registry::addStrLIST));
}

Routine<> ReadInOneFrame(ManifestList list) {
  Read(list);
  co_await NextFrame();
}

}  // namespace

void MyAssetBundleManager::BG_AssetBundleManifestLoad() { Read(kBackgrounds); }
void MyAssetBundleManager::CG_AssetBundleManifestLoad() { Read(kStills); }
void MyAssetBundleManager::BANNER_AssetBundleManifestLoad() { Read(kBanners); }
void MyAssetBundleManager::UI_AssetBundleManifestLoad() { Read(kInterface); }
void MyAssetBundleManager::ADVBT_AssetBundleManifestLoad() { Read(kButtons); }

Routine<> MyAssetBundleManager::BG_AssetBundleManifestLoadAsync() { return ReadInOneFrame(kBackgrounds); }
Routine<> MyAssetBundleManager::CG_AssetBundleManifestLoadAsync() { return ReadInOneFrame(kStills); }
Routine<> MyAssetBundleManager::BANNER_AssetBundleManifestLoadAsync() { return ReadInOneFrame(kBanners); }
Routine<> MyAssetBundleManager::UI_AssetBundleManifestLoadAsync() { return ReadInOneFrame(kInterface); }

}  // namespace orchard
