#include "assets/loading/loading.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_manager.h"
#include "assets/flow/steps.h"
#include "assets/flow/stopover.h"
#include "assets/loading/reopen_assets.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "core/my_app_start.h"
#include "core/play/read_flags.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/store/grant.h"
#include "core/store/purchaser.h"
#include "core/system_text_manager.h"
#include "engine/base/frame_time.h"
#include "engine/storage/preferences.h"

namespace orchard {

using namespace steps;

namespace {

constexpr int kStorePatienceFrames = 300;

// True once for each installation.
bool TakePrivacyPolicyTurn() {
  if (prefs::GetInt(keys::kFirstPrivacyPolicy) != 0) return false;
  prefs::SetInt(keys::kFirstPrivacyPolicy, 1);
  prefs::Save();
  return true;
}

// A store that cannot be reached is named once, and the game goes on without it; the gem shop starts it again and
// grants what it delivers then.
Routine<bool> WaitForStore() {
  Purchaser& store = Purchaser::Instance();
  if (store.IsInitialized()) co_return true;
  store.Initialize();
  SetInputEnabled(true);
  for (int frame = 0; frame <= kStorePatienceFrames && !store.IsInitialized(); ++frame) co_await NextFrame();
  if (store.IsInitialized()) co_return true;
  co_await MyDialog::shared->ShowDialogOK(TextOf(Etc().couldNotInitializeStoreInformation));
  co_return false;
}

// What the store delivered while the game was closed.
Step GrantDeliveredPurchases() {
  if (!co_await WaitForStore()) co_return true;
  co_return co_await GrantPurchasesLeftPending();
}

int OpenLoads() { return MyAssetBundleManager::count + SpriteAtlasManager::processingCount; }

}  // namespace

void Loading::OnCreate() {
  FileManager::Instance();
  SpriteAtlasManager::SpriteAtlasCache_InitialData();
}

Routine<> Loading::StartLoad() {
  const InputPause pause;
  const bool first = !std::exchange(QARVMainSystem::isInitialDataLoaded, true);
  const std::string next = co_await (first ? FirstPass() : SecondPass());
  if (next == "MyPage") {
    Stopover::GoTo(next);
  } else {
    // After a request that was not answered, the title offers a new attempt and the take-over of a moved account.
    screens::LoadAsync(next.empty() ? "Top" : next);
  }
}

Routine<std::string> Loading::FirstPass() {
  Start(SpriteAtlasManager::ADVBTSpriteAtlasCache_Initial());
  co_await NextFrame();
  if (!co_await ProgressAndStatus() || !co_await Fetch({"user/sidestory/get"}, OK_RETRY)) co_return "";
  // A take-over that the game was closed in is finished on the title before this device's own opening goes on.
  if (prefs::HasKey(keys::kTransferUnfinished)) co_return "Top";
  if (TakePrivacyPolicyTurn()) co_return "PrivacyPolicy";

  const bool digest = IsDigestDue(), prologue = IsPrologueDue();
  if (digest && !co_await StartDigest("Top")) co_return "";
  if (prologue && !co_await StartPrologue()) co_return "";
  co_return digest || prologue ? "Main" : "Top";
}

Routine<std::string> Loading::SecondPass() {
  if (!co_await Fetch({"storeitem/get"}, OK_RETRY)) co_return "";
  ReadFlags::IndexBuiltInScripts();
  frame::verticalSync = true;
  MyAppStart::Init();
  co_await ReopenAssets(this);
  if (!co_await ProgressAndStatus()) co_return "";
  co_await NextFrame();

  std::string next = "MyPage";
  if (TakePrivacyPolicyTurn()) {
    next = "PrivacyPolicy";
  } else if (IsPrologueDue()) {
    if (!co_await StartPrologue()) co_return "";
    next = "Main";
  }
  co_await NextFrame();
  co_return co_await GrantDeliveredPurchases() ? next : "";
}

Routine<bool> Loading::ProgressAndStatus() {
  const int total = OpenLoads();
  while (!AreAssetsOpen()) {
    if (total != 0) ShowPercent(100 - OpenLoads() * 100 / total);
    co_await NextFrame();
  }
  ShowPercent(100);
  co_return co_await Fetch({"user/status", "info/get", "limitinfo/get"}, OK_RETRY);
}

}  // namespace orchard
