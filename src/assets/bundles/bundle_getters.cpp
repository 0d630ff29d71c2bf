// Finding an asset among the bundles of its category.
#include <algorithm>

#include "assets/bundles/bundle_source.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "core/config.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

using Registry = MyAssetBundleManager;

// Scenery is closed by CacheClear and is searched even without a manifest. The other kinds stay open for good.
enum class Lifetime { kScenery, kPermanent };

// What sets one category of pictures apart for FindPicture. The references point to the registry's
// own containers, so a kind sees bundles and manifests that are added later, and its cache is the
// registry's.
struct PictureKind {
  const Registry::Names& bundles;
  const Registry::Manifests& manifests;
  Registry::Sprites& cache;
  const std::string& shippedSuffix;
  Lifetime lifetime;
  // When true, bundles whose names end in another language's code are passed over.
  bool hasLanguages = false;
  // A second ending to try when the shipped bundle does not open under the first; null for kinds
  // that have one ending.
  const char* secondShippedSuffix = nullptr;
};

constexpr PictureKind kBackgrounds{Registry::bundleName_BG, Registry::assetBundleManifestDic_BG,
                                   Registry::assetBundleLoadedDataDic_BG, Registry::addStrBG, Lifetime::kScenery};
constexpr PictureKind kStills{Registry::bundleName_CG, Registry::assetBundleManifestDic_CG,
                              Registry::assetBundleLoadedDataDic_CG, Registry::addStrCG, Lifetime::kScenery};
constexpr PictureKind kBanners{Registry::bundleName_BANNER,
                               Registry::assetBundleManifestDic_BANNER,
                               Registry::assetBundleLoadedDataDic_BANNER,
                               Registry::addStrBANNER,
                               Lifetime::kPermanent,
                               true};
constexpr PictureKind kInterface{Registry::bundleName_UI,
                                 Registry::assetBundleManifestDic_UI,
                                 Registry::assetBundleLoadedDataDic_UI,
                                 Registry::addStrUI,
                                 Lifetime::kPermanent,
                                 false,
                                 "_ios_com"};

// An entry counts if both the sprite and its texture are there. A null that an earlier search
// stored, or a sprite that lost its texture, leads to a new search.
SpritePtr Cached(const Registry::Sprites& cache, const std::string& name) {
  const auto found = cache.find(name);
  return found != cache.end() && found->second && found->second->texture ? found->second : nullptr;
}

// "banner01_ja" is for one language, "banner01" for all.
bool ServesCurrentLanguage(const std::string& bundle) {
  // In "banner01_ja" the third character from the end is '_', in "banner01" it is 'r'. A name like
  // "menu_01" would count as one for the language "01", so bundle names must avoid that form. The
  // size check keeps the index from wrapping around on short names.
  const bool hasLanguage = bundle.size() >= 3 && bundle[bundle.size() - 3] == '_';
  return !hasLanguage || bundle.ends_with(Config::GetLanguage());
}

// A cached copy takes precedence over the shipped one, and once it is located the shipped endings
// are not tried.
BundlePtr OpenListed(const PictureKind& kind, const std::string& name) {
  if (const auto cached = FindCachedBundle(name)) return OpenBundle(cached);
  const BundlePtr shipped = OpenBundle(ShippedBundle(name, kind.shippedSuffix));
  return shipped || !kind.secondShippedSuffix ? shipped : OpenBundle(ShippedBundle(name, kind.secondShippedSuffix));
}

// Called when a manifest says that the bundle holds the picture, so the bundle is opened just when
// it is first needed.
SpritePtr FromListedBundle(const PictureKind& kind, const std::string& name, const std::string& filename) {
  // A sprite from a bundle that is already open is returned without being put into the kind's
  // cache.
  if (const BundlePtr open = Registry::Registered(name)) return open->FindSprite(filename);
  const BundlePtr bundle = OpenListed(kind, name);
  if (!bundle) return nullptr;
  Registry::assetBundleDic[name] = bundle;
  // Scenery bundles are noted by name as well, because CacheClear closes them; permanent ones are
  // left off this list.
  if (kind.lifetime == Lifetime::kScenery) Registry::assetBundleNameList.push_back(name);
  // A null result is stored too, which does no harm because Cached passes over null entries.
  return kind.cache[filename] = bundle->FindSprite(filename);
}

// The registered bundle, or else the one at the file that `locate` gives, which is registered from then on.
BundlePtr RegisteredOrOpened(const std::string& name, auto locate) {
  // An open bundle is returned before `locate` is called, so a locator that keeps state is not
  // changed by it.
  if (BundlePtr open = Registry::Registered(name)) return open;
  BundlePtr bundle = OpenBundle(locate(name));
  // A bundle that failed to open is not registered, so a later call tries it again.
  if (bundle) Registry::Register(name, bundle);
  return bundle;
}

// Asks the cache first, then goes through the kind's bundles in order. A bundle with a manifest is
// judged by it without being opened; one without a manifest is opened and searched if it is
// scenery, and passed over otherwise.
SpritePtr FindPicture(const PictureKind& kind, const std::string& filename) {
  // Reset before the cache is asked, so that a cache hit counts as use too.
  Registry::unloadTime = 0;
  if (SpritePtr sprite = Cached(kind.cache, filename)) return sprite;
  for (const std::string& name : kind.bundles) {
    if (kind.hasLanguages && !ServesCurrentLanguage(name)) continue;
    if (const auto manifest = kind.manifests.find(name); manifest != kind.manifests.end()) {
      // The first manifest that names the picture decides. Its bundle's answer is final even when
      // null, and later bundles are not tried.
      if (std::ranges::count(manifest->second, filename) > 0) return FromListedBundle(kind, name, filename);
    } else if (kind.lifetime == Lifetime::kScenery) {
      // The locator here is FindCachedBundle, so shipped copies are not considered for scenery
      // without a manifest.
      const BundlePtr bundle = RegisteredOrOpened(name, FindCachedBundle);
      if (SpritePtr sprite = bundle ? bundle->FindSprite(filename) : nullptr) return kind.cache[filename] = sprite;
    }
  }
  return nullptr;
}

// The two names serve different ends: filename is the cache key, assetName is what the bundles are
// searched for. The async getter caches "yes.png" under that name but looks for "yes".
SpritePtr FindButton(const std::string& filename, const std::string& assetName) {
  Registry::Sprites& cache = Registry::assetBundleLoadedDataDic_ADVBT;
  if (SpritePtr sprite = Cached(cache, filename)) return sprite;

  // Once one bundle has no cached copy, the later ones come from the shipped set too.
  bool shippedOnly = false;
  // Captures the flag by reference, so that it carries over from one bundle to the next within
  // this search. Bundles that are already registered never reach this function and leave the flag
  // alone.
  const auto locate = [&shippedOnly](const std::string& name) {
    const auto cached = shippedOnly ? std::nullopt : FindCachedBundle(name);
    // Once true it stays true, since the line above then yields no cached copy.
    shippedOnly = !cached;
    return cached ? cached : ShippedBundle(name, Registry::addStrADVBT);
  };
  // Manifests are not consulted for buttons: bundles are opened in turn until one has the asset,
  // and those opened on the way stay registered.
  for (const std::string& name : Registry::bundleName_ADVBT) {
    const BundlePtr bundle = RegisteredOrOpened(name, locate);
    if (SpritePtr sprite = bundle ? bundle->FindSprite(assetName) : nullptr) return cache[filename] = sprite;
  }
  return nullptr;
}

// The member pointer lets one loop serve both sprites and clips. Bundles that are not registered
// are skipped and not opened, so they must have been opened beforehand for their assets to be
// found.
template <typename Asset>
Asset FindInOpenBundles(const Registry::Names& bundles, Asset (Bundle::*find)(std::string_view),
                        std::string_view name) {
  for (const std::string& bundleName : bundles) {
    const BundlePtr bundle = Registry::Registered(bundleName);
    if (Asset asset = bundle ? (*bundle.*find)(name) : nullptr) return asset;
  }
  return nullptr;
}

// Clips are looked up without their extension, so "intro.ogg" and "intro" find the same one.
ClipPtr FindClip(const Registry::Names& bundles, const std::string& filename) {
  return FindInOpenBundles(bundles, &Bundle::FindClip, FileStem(filename));
}

// Looks the clip up as soon as the routine runs, then waits one frame whether or not it was found.
// The name is held by value so that it belongs to the routine.
Routine<ClipPtr> InOneFrame(ClipPtr (*get)(const std::string&), std::string filename) {
  ClipPtr clip = get(filename);
  co_await NextFrame();
  co_return clip;
}

}  // namespace

SpritePtr MyAssetBundleManager::GetAssetBundleBG(const std::string& filename) {
  return FindPicture(kBackgrounds, filename);
}

SpritePtr MyAssetBundleManager::GetAssetBundleCG(const std::string& filename) {
  return filename == "ev" ? nullptr : FindPicture(kStills, filename);  // "ev" is the scripts' name for no still
}

SpritePtr MyAssetBundleManager::GetAssetBundleBANNER(const std::string& filename) {
  return FindPicture(kBanners, filename);
}

SpritePtr MyAssetBundleManager::GetAssetBundleUI(const std::string& filename) {
  return FindPicture(kInterface, filename);
}

// Here one name serves as both cache key and asset name, so it is expected without an extension.
SpritePtr MyAssetBundleManager::GetAssetBundleADVBT(const std::string& filename) {
  unloadTime = 0;
  return FindButton(filename, filename);
}

// The frame's wait comes after a hit; a miss returns null without waiting.
Routine<SpritePtr> MyAssetBundleManager::GetAssetBundleADVBTAsync(std::string filename) {
  SpritePtr sprite = FindButton(filename, FileStem(filename));
  if (sprite) co_await NextFrame();
  co_return sprite;
}

// The name goes to the bundles unchanged, with no extension removed, and the result is not cached.
SpritePtr MyAssetBundleManager::GetSprite(const Names& bundles, const std::string& filename) {
  return FindInOpenBundles(bundles, &Bundle::FindSprite, filename);
}

// This and the three getters below differ just in the list of bundles they search.
ClipPtr MyAssetBundleManager::GetAssetBundleBGM(const std::string& filename) {
  return FindClip(bundleName_BGM, filename);
}

ClipPtr MyAssetBundleManager::GetAssetBundleSE(const std::string& filename) {
  return FindClip(bundleName_SE, filename);
}

ClipPtr MyAssetBundleManager::GetAssetBundleSysSE(const std::string& filename) {
  return FindClip(bundleName_SYSSE, filename);
}

ClipPtr MyAssetBundleManager::GetAssetBundleVOICE(const std::string& filename) {
  return FindClip(bundleName_VOICE, filename);
}

// The async getters are plain functions that return the routine of InOneFrame, with the name moved
// into it.
Routine<ClipPtr> MyAssetBundleManager::GetAssetBundleBGMAsync(std::string filename) {
  return InOneFrame(GetAssetBundleBGM, std::move(filename));
}

Routine<ClipPtr> MyAssetBundleManager::GetAssetBundleSEAsync(std::string filename) {
  return InOneFrame(GetAssetBundleSE, std::move(filename));
}

Routine<ClipPtr> MyAssetBundleManager::GetAssetBundleSysSEAsync(std::string filename) {
  return InOneFrame(GetAssetBundleSysSE, std::move(filename));
}

Routine<ClipPtr> MyAssetBundleManager::GetAssetBundleVOICEAsync(std::string filename) {
  return InOneFrame(GetAssetBundleVOICE, std::move(filename));
}

// Opens the cached copy anew on each call, without looking in the registry or registering it, and
// does not turn to the shipped set. Nothing is returned when the bundle does not open or has no
// such text.
std::optional<std::string> MyAssetBundleManager::GetAssetBundleTextAsset(const std::string& bundleName,
                                                                         const std::string& filename) {
  unloadTime = 0;
  const BundlePtr bundle = OpenBundle(FindCachedBundle(bundleName));
  return bundle ? bundle->FindText(filename) : std::nullopt;
}

}  // namespace orchard
