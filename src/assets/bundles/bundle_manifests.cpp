// The manifests, which say which bundle holds which picture.
#include "assets/bundles/bundle_source.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "engine/base/strings.h"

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

void Read(const ManifestList& list) {
  const BundleFile file = *FindBundle(list.bundle, Registry::addStrLIST);
  BundlePtr bundle = Registry::Registered(file.name);
  if (!bundle) bundle = OpenBundle(file);
  Registry::Register(file.name, bundle);

  list.manifests.clear();
  if (!bundle) return;
  for (const std::string& name : list.describes) {
    if (const auto manifest = bundle->FindText(name)) list.manifests[name] = AssetNames(*manifest, list.dropsQuotes);
  }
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
