// Stores the language. On the first run it also creates the player's account.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "engine/text/text.h"

namespace orchard {

class ConfigLanguageSelect : public Component {
 public:
  Handle<ChangeSceneAsync> changeSceneAsync;
  Handle<Text> buttonText_de;
  Handle<Text> buttonText_fr;
  Handle<Text> buttonText_en;
  Handle<Object> initialActivationHeaderObj;

  // The name of German, French or English in the current language; empty for any other type.
  static std::string GetLangageText(int type);
  void SetLanguageType(int type);

 private:
  void OnCreate() override;
  void OnStart() override;

  void NameLanguages();
  Routine<> Choose(int type);
  static void PrepareRegistration();
  static Routine<bool> Register();
  static Routine<> StoreAccount();

  bool choosing_ = false;
};

}  // namespace orchard
