/*
 * Drops the cached bundles and atlases and loads them again in a fixed order: the bundle list if
 * there is none yet, the listed bundles, the manifests one after another, then the atlases.
 */
#include "assets/loading/reopen_assets.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "core/qarv_main_system.h"

namespace orchard {

Routine<> ReopenAssets(Handle<Component> owner) {
  using Bundles = MyAssetBundleManager;
  Bundles::CacheClear();
  SpriteAtlasManager::CacheClear();
  Bundles::LoadedDataCacheClear();
  co_await NextFrame();

  if (!QARVMainSystem::assetBundleList) co_await Bundles::AssetBundleListLoadAsync();
  Bundles::AddListedBundles(*owner);
  co_await Bundles::BG_AssetBundleManifestLoadAsync();
  co_await Bundles::CG_AssetBundleManifestLoadAsync();
  co_await Bundles::BANNER_AssetBundleManifestLoadAsync();
  co_await Bundles::UI_AssetBundleManifestLoadAsync();
  // The atlas loads are started, not awaited, so they may still run when this routine ends;
  // AreAssetsOpen tells when they are through.
  owner->Start(SpriteAtlasManager::SpriteAtlasCache());
  owner->Start(SpriteAtlasManager::ADVBTSpriteAtlasCache());
  co_await NextFrame();
}

bool AreAssetsOpen() { return MyAssetBundleManager::isDone && SpriteAtlasManager::isDone; }

}  // namespace orchard
