/*
 * Sets up the story screen without the rest of the game and plays scripts on it. Preparation
 * registers the screens, gives the play empty ones to leave for, and starts the audio, file and
 * bundle services. After that, Rehearse writes a script and loads "Main" on it, and EndRehearsal
 * moves on to one of the empty screens.
 */
#include "drive/rehearsal.h"

#include <filesystem>

#include "app/options.h"
#include "app/screens.h"
#include "assets/audio/audio_manager.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_manager.h"
#include "core/input_pause.h"
#include "core/play/play_request.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/toolkit/input_gate.h"
#include "scenario/adv_manager.h"

namespace orchard {

void PrepareRehearsal(Driver& game) {
  RegisterScreens();
  for (const char* name : {"Stopover", "StoryManager", "ScriptWorkTitle", "EventRoute_Scenario_Manager"}) {
    screens::Register({name, [](Object&) {}});
  }
  AudioManager::Instance();
  FileManager::Instance();
  MyAssetBundleManager::LoadInitialAssetBundle();
  game.Wait(2);
}

Driver& StartRehearsals() {
  static const std::string home = std::filesystem::temp_directory_path() / ("orchard-" + random::Guid());
  // Registered after `home` is constructed, so it runs before that string is destroyed.
  std::atexit([] { files::Delete(home); });
  ApplyOptions({"--data-dir", home, "--lang", "en"});
  log::SetLevel(log::Level::kOff);
  // Never destroyed: at exit, the services that it would shut down are gone already.
  static Driver& game = *std::make_unique<Driver>().release();
  QARVMainSystem::eventSystemObj = CreatePersistent("EventSystem").Add<InputGate>().Owner();
  PrepareRehearsal(game);
  return game;
}

void WriteScript(const std::string& name, std::string_view text) { files::Write(folders::Data() + "/" + name, text); }

ADVManager& LoadMain(Driver& game) {
  screens::Load("Main");
  game.Wait();
  return *FindComponent<ADVManager>();
}

ADVManager& Rehearse(Driver& game, std::string_view script) {
  // The assignment names the scenario for the play and the file for the script at once. Each
  // rehearsal overwrites the same file, which must be written before "Main" loads.
  WriteScript(PlayRequest::scenario = "rehearsal.txt", script);
  return LoadMain(game);
}

void EndRehearsal(Driver& game) {
  screens::Load("Stopover");
  game.Wait(2);
}

}  // namespace orchard
