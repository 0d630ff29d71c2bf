// The manifests, which say which bundle holds which picture.
#include <algorithm>
#include <optional>

#include "assets/bundles/bundle_source.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/download/asset_cache.h"
#include "core/answers.h"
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
  const char* category;  // of the bundle list
  // Its getter finds nothing in a bundle without a manifest, which a downloaded list must then hold for every listed
  // bundle of the category. The other getters search a bundle that has none, so a list may leave any of them out.
  bool onlyByManifest;
};

constexpr ManifestList kBackgrounds{
    "bg_assetbundlemanifestlist", Registry::bundleName_BG, Registry::assetBundleManifestDic_BG, false, "bg", false};
constexpr ManifestList kStills{
    "cg_assetbundlemanifestlist", Registry::bundleName_CG, Registry::assetBundleManifestDic_CG, false, "cg", false};
constexpr ManifestList kBanners{"banner_assetbundlemanifestlist",
                                Registry::bundleName_BANNER,
                                Registry::assetBundleManifestDic_BANNER,
                                true,
                                "banner",
                                true};
constexpr ManifestList kInterface{
    "ui_assetbundlemanifestlist", Registry::bundleName_UI, Registry::assetBundleManifestDic_UI, true, "ui", true};
constexpr ManifestList kButtons{"bt_assetbundlemanifestlist",
                                Registry::bundleName_ADVBT,
                                Registry::assetBundleManifestDic_ADVBT,
                                true,
                                "adv_bt",
                                false};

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

// The bundles of the list's category that the bundle list names.
Registry::Names Listed(const ManifestList& list) {
  Registry::Names names;
  for (const auto& entry : QARVMainSystem::assetBundleList.value_or(QARVMainSystem::AssetBundleList{}).list) {
    if (entry.category == list.category) names.push_back(entry.fileName);
  }
  return names;
}

// Why a downloaded list is no list of the listed bundles, or nothing when it is one. A manifest that names no asset
// is prose, or another file; for a getter that needs a manifest, a list that leaves out one of the listed bundles (a
// zip that holds no manifest at all, among them) would leave its pictures blank until the list changes on the server.
std::optional<std::string> Fault(const ManifestList& list, const Registry::Manifests& manifests) {
  for (const auto& [name, assets] : manifests) {
    if (assets.empty()) return fmt::format("a manifest of \"{}\" that names no asset", name);
  }
  if (!list.onlyByManifest) return std::nullopt;
  const Registry::Names listed = Listed(list);
  const auto left = std::ranges::find_if_not(listed, [&](const std::string& name) { return manifests.contains(name); });
  if (left != listed.end()) return fmt::format("no manifest of the listed bundle \"{}\"", *left);
  return std::nullopt;
}

// False when the file is missing, damaged or holds a manifest that cannot be read. A downloaded one is then deleted,
// to be fetched again.
bool ReadFrom(const ManifestList& list, const BundleFile& file) {
  BundlePtr bundle = Registry::Registered(file.name);
  if (!bundle) bundle = OpenBundle(file);
  Registry::Manifests manifests;
  std::optional<std::string> fault;
  for (const std::string& name : bundle ? list.describes : Registry::Names{}) {
    const auto manifest = bundle->FindText(name);
    if (!manifest) continue;
    if (!IsReadable(*manifest)) {
      fault = fmt::format("no readable manifest of \"{}\"", name);
      break;
    }
    manifests[name] = AssetNames(*manifest, list.dropsQuotes);
  }
  if (bundle && !fault && IsInCache(file.path)) {
    // Read as a whole, for the bundles that the launch set does not describe yet.
    Registry::Manifests whole = manifests;
    for (const std::string& name : Listed(list)) {
      if (const auto manifest = whole.contains(name) ? std::nullopt : bundle->FindText(name)) {
        whole[name] = IsReadable(*manifest) ? AssetNames(*manifest, list.dropsQuotes) : Registry::Names{};
      }
    }
    fault = Fault(list, whole);
  }
  if (fault) {
    log::Warning("\"{}\" holds {}", file.path, *fault);
    Registry::assetBundleDic.erase(file.name);
    bundle->Close(Bundle::Assets::kDiscard);
    ForgetDamagedDownload(file.path);
    list.manifests.clear();
    return false;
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
