// Loading the atlases. Their bundles are never registered: an atlas keeps what it needs of its own.
#include "assets/bundles/bundle_source.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/encrypt_decrypt.h"
#include "assets/files/file_search.h"
#include "assets/files/pending_loads.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "core/config.h"
#include "engine/storage/resources.h"

namespace orchard {
namespace {

constexpr const char* kButtonBundle = "adv_bt";
constexpr const char* kShippedButtonSuffix = "_android";

// A download that does not open is damaged: the shipped copy serves until it is fetched again.
BundlePtr OpenOrShipped(const std::optional<BundleFile>& file, const std::optional<BundleFile>& shipped) {
  BundlePtr bundle = OpenBundle(file);
  if (!bundle && file && shipped && file->path != shipped->path) bundle = OpenBundle(shipped);
  return bundle;
}

Routine<> LoadButtonAtlases(std::optional<BundleFile> file) {
  using Store = SpriteAtlasManager;
  PendingLoads pending(Store::processingCount, Store::isDone, Store::files.size());
  const BundlePtr bundle = OpenOrShipped(file, ShippedBundle(kButtonBundle, kShippedButtonSuffix));
  // The bundle opens in the background; its atlases are then at hand, and finding them costs no further frame.
  co_await NextFrame();
  for (const char* name : Store::files) {
    Store::spriteAtlasDic[name] = bundle ? bundle->FindAtlas(name) : nullptr;
    pending.FinishOne();
  }
}

}  // namespace

const std::array<const char*, 13> SpriteAtlasManager::files = {
    "aadsd_01b00_FR_SpriteAtlas", "aadsd_02b00_FR_SpriteAtlas", "aadsd_03b00_FR_SpriteAtlas",
    "aadsd_04b00_FR_SpriteAtlas", "aadsd_05b00_FR_SpriteAtlas", "aadsd_06b00_FR_SpriteAtlas",
    "aadsu_01b00_FR_SpriteAtlas", "aadsu_02b00_FR_SpriteAtlas", "aadsu_03b00_FR_SpriteAtlas",
    "aadsu_04b00_FR_SpriteAtlas", "aadsu_05b00_FR_SpriteAtlas", "aadsu_06b00_FR_SpriteAtlas",
    "aadsu_07b00_FR_SpriteAtlas",
};

void SpriteAtlasManager::SpriteAtlasCache_InitialData() {
  spriteAtlas_InitialData = resources::Atlas("SpriteAtlas/UISpriteAtlas_InitialData" + Config::GetLanguage());
}

Routine<> SpriteAtlasManager::SpriteAtlasCache() {
  const PendingLoads pending(processingCount, isDone);
  const std::string name = "spriteatlas" + Config::GetLanguage();
  const std::string& suffix = MyAssetBundleManager::addStrUISPRITEATLAS;
  const BundlePtr bundle = OpenOrShipped(FindBundle(name, suffix), ShippedBundle(name, suffix));
  co_await NextFrame();
  spriteAtlas = bundle ? bundle->FindAtlas("UISpriteAtlas") : nullptr;
}

Routine<> SpriteAtlasManager::ADVBTSpriteAtlasCache() {
  const auto cached = FileSearch::FindFile(Encrypt_Decrypt::EncryptionString(kButtonBundle));
  return cached ? LoadButtonAtlases(BundleFile{.path = *cached}) : ADVBTSpriteAtlasCache_Initial();
}

Routine<> SpriteAtlasManager::ADVBTSpriteAtlasCache_Initial() {
  return LoadButtonAtlases(ShippedBundle(kButtonBundle, kShippedButtonSuffix));
}

void SpriteAtlasManager::CacheClear() {
  spriteAtlas.reset();
  spriteAtlasDic.clear();
}

}  // namespace orchard
