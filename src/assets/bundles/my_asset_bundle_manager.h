// The registry of open asset bundles, which hands out pictures, sounds and texts by kind and name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/bundle.h"

namespace orchard {

class MyAssetBundleManager {
 public:
  using Names = std::vector<std::string>;
  using Bundles = std::map<std::string, BundlePtr>;
  using Manifests = std::map<std::string, Names>;  // a bundle's name to the names of its assets
  using Sprites = std::map<std::string, SpritePtr>;

  // Pictures. Each opens the bundle that holds the picture when it is first needed; null when none does.
  static SpritePtr GetAssetBundleBG(const std::string& filename);
  static SpritePtr GetAssetBundleCG(const std::string& filename);
  static SpritePtr GetAssetBundleBANNER(const std::string& filename);  // in the player's language
  static SpritePtr GetAssetBundleUI(const std::string& filename);
  static SpritePtr GetAssetBundleADVBT(const std::string& filename);
  static Routine<SpritePtr> GetAssetBundleADVBTAsync(std::string filename);
  // From the first of these bundles that is open and holds it.
  static SpritePtr GetSprite(const Names& bundles, const std::string& filename);

  // Sounds, from the bundles that are open already. The routines take one frame.
  static ClipPtr GetAssetBundleBGM(const std::string& filename);
  static ClipPtr GetAssetBundleSE(const std::string& filename);
  static ClipPtr GetAssetBundleSysSE(const std::string& filename);
  static ClipPtr GetAssetBundleVOICE(const std::string& filename);
  static Routine<ClipPtr> GetAssetBundleBGMAsync(std::string filename);
  static Routine<ClipPtr> GetAssetBundleSEAsync(std::string filename);
  static Routine<ClipPtr> GetAssetBundleSysSEAsync(std::string filename);
  static Routine<ClipPtr> GetAssetBundleVOICEAsync(std::string filename);

  // From the cached copy of that bundle only.
  static std::optional<std::string> GetAssetBundleTextAsset(const std::string& bundleName, const std::string& filename);

  // Opens the shipped bundles, the bundle list and the manifests of what is shipped.
  static void LoadInitialAssetBundle();
  static void AddSTRInit();
  static void AssetBundleListLoad();
  static Routine<> AssetBundleListLoadAsync();  // from the cache only

  // Enters each bundle of the bundle list in its category, and starts on `owner` a Load for all but the picture
  // bundles.
  static void AddListedBundles(Component& owner);
  // Opens the cached copy, counted in `count` and `isDone`.
  static Routine<> Load(std::string BundleName, std::string category);

  static void BG_AssetBundleManifestLoad();
  static void CG_AssetBundleManifestLoad();
  static void BANNER_AssetBundleManifestLoad();
  static void UI_AssetBundleManifestLoad();
  static void ADVBT_AssetBundleManifestLoad();
  static Routine<> BG_AssetBundleManifestLoadAsync();
  static Routine<> CG_AssetBundleManifestLoadAsync();
  static Routine<> BANNER_AssetBundleManifestLoadAsync();
  static Routine<> UI_AssetBundleManifestLoadAsync();

  // Closes the bundles of `assetBundleNameList` with their assets, empties the categories and opens the launch set.
  static void CacheClear();
  // Empties the sprite caches, but for that of the interface pictures, and frees the assets that nobody holds.
  static void LoadedDataCacheClear();

  // Once a frame: a downloaded bundle in which an asset has turned out damaged is let go and deleted, with the asset
  // lists' timestamps, so that the next start downloads it again. Until then its pictures come from the shipped copy,
  // where there is one.
  static void ForgetDamagedDownloads();
  // Once the cache has been emptied: the downloaded bundles are let go, and every picture found is forgotten, so that
  // what is downloaded next shows in this run already.
  static void ForgetDownloads();

  // The idle unload, which closes the bundles in the per-category maps and keeps their assets.
  static bool CheckUnloadAssetBundle();
  static void UnLoadAssetBundle();
  static void UnloadAssetBundleDic(Bundles& dictionary, const Names& bundleName);

  static inline Bundles assetBundleDic;  // an entry is null when its bundle could not be opened
  static inline Names assetBundleNameList;
  static inline bool isDone = true;
  static inline int count = 0;
  static inline int unloadTime = 0;  // frames since a picture or a text was last asked for

  // The bundles of each category, in the order in which they are searched.
  static inline Names bundleName_CG, bundleName_BG, bundleName_BGM, bundleName_VOICE, bundleName_SE, bundleName_SYSSE,
      bundleName_BANNER, bundleName_ADVBT, bundleName_UI;
  static inline Manifests assetBundleManifestDic_BG, assetBundleManifestDic_CG, assetBundleManifestDic_BANNER,
      assetBundleManifestDic_UI, assetBundleManifestDic_ADVBT;
  static inline Bundles assetBundleDic_BG, assetBundleDic_CG, assetBundleDic_BGM, assetBundleDic_BANNER,
      assetBundleDic_UI, assetBundleDic_ADVBT;
  static inline Sprites assetBundleLoadedDataDic_BG, assetBundleLoadedDataDic_CG, assetBundleLoadedDataDic_BANNER,
      assetBundleLoadedDataDic_UI, assetBundleLoadedDataDic_ADVBT;

  // What follows a bundle's name in the name of its shipped copy.
  static inline std::string addStrBGM, addStrBT, addStrBG, addStrCG, addStrBANNER, addStrLIST, addStrUI,
      addStrUISPRITEATLAS, addStrADVBT;

  // The open bundle of that name, or null.
  static BundlePtr Registered(const std::string& name);
  // Enters the bundle so that CacheClear closes it.
  static void Register(const std::string& name, BundlePtr bundle);
};

}  // namespace orchard
