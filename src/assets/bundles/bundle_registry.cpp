// Opening, registering and closing bundles.
#include <algorithm>
#include <functional>

#include "assets/bundles/bundle_source.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/download/asset_cache.h"
#include "assets/files/pending_loads.h"
#include "core/answers.h"
#include "engine/base/log.h"
#include "engine/storage/archive.h"
#include "engine/storage/record.h"
#include "engine/storage/resources.h"

namespace orchard {
namespace {

using Registry = MyAssetBundleManager;

constexpr int kButtonBundles = 19;
constexpr const char* kListBundle = "assetbundlelist";
constexpr const char* kLaunchMusic = "bgm00";

// One row ties a category of the bundle list to the registry's own containers. The reference and
// pointers lead to the static members themselves, so a suffix is read when it is used and
// AddSTRInit must have run by then.
struct Category {
  std::string_view name;
  Registry::Names& bundles;
  const std::string* launchSuffix;  // set when the shipped copies are opened at launch
  Registry::Bundles* idleBundles;
  bool openedOnDemand;
};

// A category may be opened at launch and still not be on demand: bgm has a launch suffix, yet
// AddListedBundles also starts a Load for it. adv_bt has no launch suffix, because
// LoadInitialAssetBundle opens its shipped bundles by number.
constexpr Category kCategories[] = {
    {"cg", Registry::bundleName_CG, &Registry::addStrCG, &Registry::assetBundleDic_CG, true},
    {"bg", Registry::bundleName_BG, &Registry::addStrBG, &Registry::assetBundleDic_BG, true},
    {"bgm", Registry::bundleName_BGM, &Registry::addStrBGM, &Registry::assetBundleDic_BGM, false},
    {"se", Registry::bundleName_SE, nullptr, nullptr, false},
    {"sysse", Registry::bundleName_SYSSE, nullptr, nullptr, false},
    {"voice", Registry::bundleName_VOICE, nullptr, nullptr, false},
    {"banner", Registry::bundleName_BANNER, &Registry::addStrBANNER, &Registry::assetBundleDic_BANNER, true},
    {"adv_bt", Registry::bundleName_ADVBT, nullptr, &Registry::assetBundleDic_ADVBT, true},
    {"ui", Registry::bundleName_UI, nullptr, &Registry::assetBundleDic_UI, true},
};

const Category* FindCategory(std::string_view name) {
  const auto found = std::ranges::find(kCategories, name, &Category::name);
  return found == std::end(kCategories) ? nullptr : found;
}

// A copy, empty while no list has been read, so callers can loop over it without a check.
std::vector<QARVMainSystem::AssetBundleInfo> ListedBundles() {
  return QARVMainSystem::assetBundleList.value_or(QARVMainSystem::AssetBundleList{}).list;
}

// The name joins the category even when the open fails; the registry then holds a null entry for
// it, unless a bundle was already there.
void OpenShipped(Registry::Names& category, const std::string& name, const std::string& suffix) {
  category.push_back(name);
  Registry::Register(name, OpenBundle(ShippedBundle(name, suffix)));
}

void OpenShippedCopiesOfListed() {
  for (const auto& entry : ListedBundles()) {
    const Category* category = FindCategory(entry.category);
    if (!category || !category->launchSuffix) continue;
    // The list may name bundles that have no shipped copy. Unlike in OpenShipped, a failed open
    // leaves no trace in the category or the registry.
    if (BundlePtr bundle = OpenBundle(ShippedBundle(entry.fileName, *category->launchSuffix))) {
      category->bundles.push_back(entry.fileName);
      Registry::Register(entry.fileName, std::move(bundle));
    }
  }
}

// False when the file holds no readable list. A downloaded one is then deleted, to be fetched again.
bool ReadBundleList(const BundleFile& file) {
  const BundlePtr bundle = OpenBundle(file);
  if (!bundle) {
    Registry::Register(file.name, nullptr);
    return false;
  }
  if (auto list = ReadRecord<QARVMainSystem::AssetBundleList>(bundle->FindText("AssetBundleList").value_or(""))) {
    // Entered only once the list has been read, under the name the file was found by, which may be
    // the cache name. On failure the list read before stays in force.
    Registry::Register(file.name, bundle);
    QARVMainSystem::assetBundleList = std::move(*list);
    return true;
  }
  log::Warning("\"{}\" holds no readable bundle list", file.path);
  bundle->Close(Bundle::Assets::kDiscard);
  // Does nothing for the shipped list, whose path lies outside the cache.
  ForgetDamagedDownload(file.path);
  return false;
}

// The bundles stay open for whoever holds their assets, but are found no more.
void LetGoOfDownloads(const std::function<bool(const std::string& file)>& which) {
  std::erase_if(Registry::assetBundleDic, [&](const auto& entry) {
    // Shipped bundles and null entries have no downloaded file, so they stay. Names left behind in
    // assetBundleNameList do no harm, since CacheClear skips a name it no longer finds.
    const auto file = DownloadedFileOf(entry.second);
    return file && which(*file);
  });
  // A cached picture does not tell which bundle it came from, so all five caches are emptied,
  // whichever file was let go.
  for (Registry::Sprites* cache : {&Registry::assetBundleLoadedDataDic_BG, &Registry::assetBundleLoadedDataDic_CG,
                                   &Registry::assetBundleLoadedDataDic_BANNER, &Registry::assetBundleLoadedDataDic_UI,
                                   &Registry::assetBundleLoadedDataDic_ADVBT}) {
    cache->clear();
  }
}

void ReleaseUnusedAssets() {
  for (const auto& [name, bundle] : Registry::assetBundleDic) {
    // An entry is null when its bundle failed to open.
    if (bundle) bundle->ReleaseUnused();
  }
  resources::ReleaseUnused();
}

}  // namespace

// Null stands both for an unknown name and for a failed open. The lookup uses find, so that asking
// does not add an entry.
BundlePtr MyAssetBundleManager::Registered(const std::string& name) {
  const auto found = assetBundleDic.find(name);
  return found == assetBundleDic.end() ? nullptr : found->second;
}

// A name registered twice is listed twice; CacheClear copes, because it erases the entry at the
// first and finds nothing at the second.
void MyAssetBundleManager::Register(const std::string& name, BundlePtr bundle) {
  assetBundleNameList.push_back(name);
  BundlePtr& entry = assetBundleDic[name];
  if (bundle) entry = std::move(bundle);  // a failed open never displaces a working bundle
}

void MyAssetBundleManager::AddSTRInit() {
  addStrBGM = addStrBT = addStrBG = addStrCG = addStrBANNER = addStrLIST = "_android";
  addStrUI = addStrUISPRITEATLAS = addStrADVBT = "";
}

// Runs at launch and again from CacheClear. The suffixes come first because every shipped path
// needs them, and the list must be read before the copies it names can be opened.
void MyAssetBundleManager::LoadInitialAssetBundle() {
  AddSTRInit();
  // Left out of the name list, so that the music of the first screens outlasts CacheClear.
  bundleName_BGM.push_back(kLaunchMusic);
  // Written straight into the map, since Register would add it to the name list. After CacheClear
  // an entry that still stands is kept, while a null one is tried again.
  if (!Registered(kLaunchMusic)) assetBundleDic[kLaunchMusic] = OpenBundle(ShippedBundle(kLaunchMusic, addStrBGM));

  // Number 7 gives "bt_c07", and with addStrBT the shipped file "bt_c07_android".
  for (int number = 1; number <= kButtonBundles; ++number) {
    OpenShipped(bundleName_ADVBT, fmt::format("bt_c{:02}", number), addStrBT);
  }
  OpenShipped(bundleName_BG, "bg00", addStrBG);
  OpenShipped(bundleName_CG, "cg00", addStrCG);
  AssetBundleListLoad();
  OpenShippedCopiesOfListed();
  BG_AssetBundleManifestLoad();
  CG_AssetBundleManifestLoad();
  BANNER_AssetBundleManifestLoad();
}

// IsInCache looks at the path alone, so it still holds after ReadBundleList has deleted the file.
// A shipped list that fails is not tried a second time.
void MyAssetBundleManager::AssetBundleListLoad() {
  const BundleFile file = *FindBundle(kListBundle, addStrLIST);
  // The shipped list serves until a damaged download is fetched again.
  if (!ReadBundleList(file) && IsInCache(file.path)) ReadBundleList(*ShippedBundle(kListBundle, addStrLIST));
}

// Without a cached list it ends at once, and the list already in force stays.
Routine<> MyAssetBundleManager::AssetBundleListLoadAsync() {
  const auto file = FindCachedBundle(kListBundle);
  if (!file) co_return;
  ReadBundleList(*file);
  co_await NextFrame();
}

// A "bg" entry is only named, a "voice" entry is named and loaded, and one of an unknown category
// is only loaded. Names are appended without a check for duplicates.
void MyAssetBundleManager::AddListedBundles(Component& owner) {
  for (const auto& entry : ListedBundles()) {
    const Category* category = FindCategory(entry.category);
    if (category) category->bundles.push_back(entry.fileName);
    if (!category || !category->openedOnDemand) owner.Start(Load(entry.fileName, entry.category));
  }
}

// The arguments are taken by value because the routine outlives the call that starts it.
Routine<> MyAssetBundleManager::Load(std::string BundleName, std::string /*category*/) {
  // Lives until the routine ends, so the early return is covered too.
  const PendingLoads pending(count, isDone);
  const auto file = FindCachedBundle(BundleName);
  if (!file) co_return;
  co_await NextFrame();  // the caller's frame may have started many of these
  // Registered under the plain name, though the file may have been found under its cache name. If
  // the open fails, a copy registered earlier stays.
  Register(BundleName, OpenBundle(file));
  co_await NextFrame();
}

void MyAssetBundleManager::CacheClear() {
  // The list is emptied before the loop, so that LoadInitialAssetBundle fills a fresh one.
  for (const std::string& name : std::exchange(assetBundleNameList, {})) {
    if (const BundlePtr bundle = Registered(name)) {
      bundle->Close(Bundle::Assets::kDiscard);
      assetBundleDic.erase(name);
    }
  }
  // Must come before the reload, which enters the launch bundles in these lists again.
  for (const Category& category : kCategories) category.bundles.clear();
  LoadInitialAssetBundle();
}

// The caches go first, because a picture they still held would not count as unused.
void MyAssetBundleManager::LoadedDataCacheClear() {
  assetBundleLoadedDataDic_BG.clear();
  assetBundleLoadedDataDic_CG.clear();
  assetBundleLoadedDataDic_BANNER.clear();
  assetBundleLoadedDataDic_ADVBT.clear();
  ReleaseUnusedAssets();
}

void MyAssetBundleManager::ForgetDamagedDownloads() {
  for (const std::string& file : TakeDamagedZipFiles()) {
    if (!IsInCache(file)) continue;  // a shipped bundle cannot be fetched again
    ForgetDamagedDownload(file);
    // Compares whole paths, as OpenBundle noted them.
    LetGoOfDownloads([&](const std::string& opened) { return opened == file; });
  }
}

void MyAssetBundleManager::ForgetDownloads() {
  LetGoOfDownloads([](const std::string&) { return true; });
}

bool MyAssetBundleManager::CheckUnloadAssetBundle() {
  // Categories without an idle map, such as voice, never call for an unload.
  return std::ranges::any_of(kCategories, [](const Category& c) { return c.idleBundles && !c.idleBundles->empty(); });
}

void MyAssetBundleManager::UnLoadAssetBundle() {
  for (const Category& category : kCategories) {
    if (category.idleBundles) UnloadAssetBundleDic(*category.idleBundles, category.bundles);
  }
  ReleaseUnusedAssets();
}

void MyAssetBundleManager::UnloadAssetBundleDic(Bundles& dictionary, const Names& bundleName) {
  for (const std::string& name : bundleName) {
    // The lookup adds a null entry for a name that is not in the map; the clear below removes it
    // again.
    if (const BundlePtr& bundle = dictionary[name]) bundle->Close(Bundle::Assets::kKeep);
  }
  dictionary.clear();
}

}  // namespace orchard
