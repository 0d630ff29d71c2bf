#include "app/launch.h"

#include "assets/audio/audio_manager.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_manager.h"
#include "assets/files/web_preview_script.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "core/application_manager.h"
#include "core/config.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/base/frame_time.h"
#include "engine/scene/object.h"
#include "engine/toolkit/input_gate.h"
#include "ui/effects/tap_effect.h"

namespace orchard {
namespace {

void CreateInputGate() {
  QARVMainSystem::eventSystemObj = CreatePersistent("EventSystem");
  QARVMainSystem::eventSystemObj->Add<InputGate>();
}

void UnloadIdleBundles() {
  constexpr int kIdleFrames = 60;
  if (++MyAssetBundleManager::unloadTime >= kIdleFrames && MyAssetBundleManager::CheckUnloadAssetBundle()) {
    MyAssetBundleManager::UnLoadAssetBundle();
  }
}

void CountLaunch() {
  for (const char* key : {keys::kResumeCount, keys::kNumberOfActivationsToReviewDisplay}) {
    prefs::SetInt(key, prefs::GetInt(key) + 1);
  }
  prefs::Save();
}

}  // namespace

void Startup::RuntimeInit() {
  QARVMainSystem::StoryGaugeInit();
  QARVMainSystem::MiniGameGaugeInit();
  frame::verticalSync = true;
  Config::LoadConfig();
  AudioManager::Instance();
  FileManager::Instance();
  ApplicationManager::Instance().idleTick = UnloadIdleBundles;
  WebPreViewScript::LoadConfigFile();
  SystemTextManager::InitSystemText();
  SpriteAtlasManager::SpriteAtlasCache_InitialData();
  CreateInputGate();
  TapEffect::Instance();
  QARVMainSystem::selectCharaNumber = prefs::GetInt(keys::kSelectCharaNumber);
  CountLaunch();
  QARVMainSystem::userToken = prefs::GetString(keys::kUserToken);
  MyAssetBundleManager::LoadInitialAssetBundle();
}

}  // namespace orchard
