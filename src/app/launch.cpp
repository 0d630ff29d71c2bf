#include "app/launch.h"

#include <malloc.h>

#include <csignal>
#include <utility>

#include "account/bars/bar_layouts.h"
#include "account/bars/footer_manager.h"
#include "account/bars/header_manager.h"
#include "assets/adverts/show_rewarded_video_script.h"
#include "assets/audio/audio_manager.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_manager.h"
#include "assets/files/web_preview_script.h"
#include "assets/flow/hub_chains.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "common/look/residents.h"
#include "core/application_manager.h"
#include "core/config.h"
#include "core/device_storage.h"
#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/language.h"
#include "core/my_app_start.h"
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "core/store/product_list.h"
#include "core/store/purchaser.h"
#include "core/stored_account.h"
#include "core/system_text_manager.h"
#include "economy/gem_shop/gem_shop.h"
#include "economy/gem_shop/store_iap.h"
#include "economy/presents/present_box.h"
#include "economy/refill/gain_pop_up.h"
#include "economy/refill/refill.h"
#include "economy/sharing/share_button.h"
#include "engine/base/frame_time.h"
#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "engine/scene/object.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/toolkit/input_gate.h"
#include "features/banners/banner_layout.h"
#include "features/notices/notice_button.h"
#include "platform/services.h"
#include "story/albums/stories/scenario_albun_manager.h"
#include "ui/effects/tap_effect.h"
#include "ui/frame/frame_manager.h"
#include "ui/frame/outer_frame.h"
#include "ui/system_sheet/system_sheet.h"

namespace orchard {
namespace {

constexpr int kLargeBlockBytes = 128 * 1024;

void CreateInputGate() {
  QARVMainSystem::eventSystemObj = CreatePersistent("EventSystem");
  QARVMainSystem::eventSystemObj->Add<InputGate>();
}

void TendBundles() {
  MyAssetBundleManager::ForgetDamagedDownloads();
  constexpr int kIdleFrames = 60;
  if (++MyAssetBundleManager::unloadTime >= kIdleFrames && MyAssetBundleManager::CheckUnloadAssetBundle()) {
    MyAssetBundleManager::UnLoadAssetBundle();
  }
}

void StartPlatformServices() {
  platform::sheetPresenter = PresentSystemSheet;
  QARVMainSystem::purchaser = Purchaser::Instance();
  QARVMainSystem::purchaseStore = StoreIAP::Instance();
  ShowRewardedVideoScript::Instance().Owner().Add<MyAppStart>();
  QARVMainSystem::InitIAP();
  if (platform::GetSocialNetwork().SignedIn()) platform::GetSocialNetwork().SignOut();
  platform::GetOfferwall().Start();
}

// The screen folders reach each other's panels through these hooks, and the hub tells the album.
void WireHooks() {
  openers::gemShop = [](std::optional<GemShopType> type) -> Object& {
    return type ? OpenGemShop(*type) : OpenGemShop();
  };
  openers::refill = OpenRefill;
  openers::askRefill = AskRefill;
  openers::gainPopUp = []() -> Object& { return OpenGainPopUp(); };
  openers::noticeButton = AddNoticeButton;
  openers::presentButton = AddPresentButton;
  openers::shareButton = AddShareButton;
  openers::presentBox = AddPresentBox;
  openers::openPresentBox = OpenPresentBox;
  openers::banners = AddBanners;
  hub::onAlbumSideStoryRead = ScenarioAlbunManager::MarkSideStoryRead;
}

void CreateBars() {
  HeaderManager::headerObj = CreateHeader();
  HeaderManager::PurchaseGemsTemplate = []() -> Object& { return OpenGemShop(GemShopType::Normal); };
  FooterManager::footerObj = CreateFooter();
}

void CountLaunch() {
  for (const char* key : {keys::kResumeCount, keys::kNumberOfActivationsToReviewDisplay}) {
    prefs::SetInt(key, prefs::GetInt(key) + 1);
  }
  prefs::Save();
}

const char* FirstScreen() {
  if (settings.tools) return "Tools";
  if (prefs::GetInt(keys::kFirstStartup) != 0) return "Loading";
  // A take-over that the game was closed in is finished on the title, which the loading sequence leads to too.
  return prefs::HasKey(keys::kTransferUnfinished) ? "Top" : "LanguageSelect";
}

constexpr Caption kDownloadsWait{"それまでは、ダウンロードした\n絵や音楽を保存できません。",
                                 "Until then, downloaded pictures and music cannot be kept.",
                                 "Bis dahin können heruntergeladene Bilder und Musik nicht gespeichert werden.",
                                 "D’ici là, les images et la musique téléchargées ne peuvent pas être gardées."};

// A new player whose device cannot keep an account hears why from the language screen, which cannot make one then.
// Otherwise the launch tells it, and the retries, which now know whether the preferences are kept, need not.
bool LaunchTells() {
  const bool preferencesKept = prefs::CanSave();
  const bool newPlayer = std::string_view(FirstScreen()) == "LanguageSelect" && QARVMainSystem::userToken.empty();
  if (!preferencesKept && newPlayer) return false;
  DeviceStorage::MarkTold();
  return true;
}

// The player hears why before anything else, and the game then goes on without keeping its downloads.
Routine<> TellThenOpenFirstScreen(prefs::Trouble trouble) {
  co_await Until([] { return MyDialog::shared != nullptr; });
  // Before the first start no language is chosen yet: the message is in the one that the language screen offers first,
  // and laid out as that language is.
  const int language = std::exchange(Config::languageType, prefs::HasKey(keys::kLanguageType)
                                                               ? Config::languageType
                                                               : Config::LanguageTypeOf(settings.firstLanguage));
  {
    const InputResume resume;
    co_await MyDialog::shared->ShowDialogOK(DeviceStorage::WhyNotSaved(trouble) + "\n" + kDownloadsWait.Now());
  }
  Config::languageType = language;
  screens::LoadAsync(FirstScreen());
}

}  // namespace

// A limit on a file's size would otherwise end the game in the middle of a write; ignored, the write fails, and the
// download or the save that failed tells the player of the limit. The sound device's library writes a large file as it
// opens, so this comes before anything else.
void Startup::IgnoreFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void Startup::RuntimeInit() {
  // A decoded picture takes megabytes until its upload. Once the first such block is freed, glibc would serve the
  // next ones from the heap, which keeps its high-water mark; a fixed threshold hands each back at once.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  QARVMainSystem::StoryGaugeInit();
  QARVMainSystem::MiniGameGaugeInit();
  frame::verticalSync = true;
  Config::LoadConfig();
  // The tools come before the language screen, which otherwise applies this setting.
  if (settings.tools && !prefs::HasKey(keys::kLanguageType)) {
    Config::languageType = Config::LanguageTypeOf(settings.firstLanguage);
  }
  FrameManager::Instance();
  AudioManager::Instance();
  FileManager::Instance();
  ApplicationManager::Instance().idleTick = TendBundles;
  WebPreViewScript::LoadConfigFile();
  PlayRequest::BoolDic[PlayRequest::kNormalPlayFlag] = true;
  SystemTextManager::InitSystemText();
  KeepNamesWhole();
  StartPlatformServices();
  WireHooks();
  SpriteAtlasManager::SpriteAtlasCache_InitialData();
  CreateBars();
  outFrameObj = CreateOuterFrame();
  CreateInputGate();
  TapEffect::Instance();
  PlayRequest::BoolDic[PlayRequest::kStoryManagerFlag] = false;
  QARVMainSystem::selectCharaNumber = prefs::GetInt(keys::kSelectCharaNumber);
  CountLaunch();
  QARVMainSystem::userToken = prefs::GetString(keys::kUserToken);
  // Preferences that could not be read leave no account, whatever of them came back: the first start is to come.
  if (StoredAccount::MayHaveLostAccount()) prefs::SetInt(keys::kFirstStartup, 0);
  if (!settings.tools) ReadFlags::Load();  // the tools number their own scripts
  MyAssetBundleManager::LoadInitialAssetBundle();
  const prefs::Trouble trouble = prefs::TroubleOf(files::WriteError(folders::Data()));
  if (trouble != prefs::Trouble::kNone) log::Warning("The data folder {} cannot be written", folders::Data());
  if (trouble != prefs::Trouble::kNone && LaunchTells()) {
    ApplicationManager::Instance().Start(TellThenOpenFirstScreen(trouble));
  } else {
    screens::LoadAsync(FirstScreen());
  }
}

}  // namespace orchard
