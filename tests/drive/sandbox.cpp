#include "drive/sandbox.h"

#include "core/config.h"
#include "core/settings.h"
#include "engine/storage/preferences.h"

namespace orchard {

void Connect(Driver& game, server::LocalServer& server) {
  settings.apiURL = server.BaseUrl();
  settings.AuthoringServerURL = server.Origin() + "/authoring/";
  settings.prototypeServerURL = server.Origin() + "/prototype/";
  server.SetClock([&game] { return (game.TrueUtc() - DateTime::UnixEpoch()).TotalMilliseconds() / 1000; });
}

server::AccountEditor PrepareReturningPlayer(server::LocalServer& server, int character) {
  server::AccountEditor account = server.CreateAccount();
  account.FinishOpening();
  Config::SetLanguageType(Config::LanguageTypeOf(settings.firstLanguage));
  prefs::SetString("qarv_user_token", account.token);
  prefs::SetString("qarv_transfer_code", account.transferCode);
  prefs::SetInt("qarv_user_id", account.id);
  prefs::SetInt("qarv_first_startup", 1);
  prefs::SetInt("qarv_select_chara_number", character);
  prefs::SetInt("qarv_chara_selected", character != 0);
  prefs::Save();
  return account;
}

void GoHome(Driver& game) {
  game.UntilScreen("Top");
  game.Tap("Start");
  game.UntilScreen("MyPage");
}

}  // namespace orchard
