/*
 * Ties a driven game to a local server and gives the device the state of a player who has already
 * begun. Connect sets the addresses and the clock; PrepareReturningPlayer creates the account on
 * the server and writes the matching preferences and asset cache on the device. GoHome then takes
 * the launched game to the home screen, answering the dialogs it may meet on the way.
 */
#include "drive/sandbox.h"

#include <filesystem>

#include "assets/download/asset_cache.h"
#include "core/config.h"
#include "core/counters.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "core/records/account.h"
#include "core/settings.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record.h"

namespace orchard {
namespace {

// Stands for an earlier download, without copying a byte.
void LinkAssetsIntoCache(server::LocalServer& server, const std::string& token) {
  const HttpRequest request =
      HttpRequest::PostForm(server.BaseUrl() + "asset/get", Form{{"platform", "android"}}.WithLang());
  const auto list =
      ReadRecord<QARVMainSystem::AssetGet>(http::SendBlocking(request.WithHeader("X-USER-TOKEN", token)).body).value();
  // Drops the request made just above, so that a test counts only what the game itself sends.
  server.ClearRequests();
  files::CreateFolder(CacheFolder());
  for (const QARVMainSystem::Assets& asset : list.assets) {
    // Needs each URL to begin with the server's origin. What remains is unescaped, so
    // "/assets/a%20b" becomes "/assets/a b", a path below the content folder.
    const std::string path = url::Unescape(asset.fileURL.substr(server.Origin().size()));
    // create_symlink throws when the name is already taken, as after an earlier preparation.
    files::Delete(CacheFileOf(asset.assetID));
    std::filesystem::create_symlink(server::BuiltContentFolder() + "/server" + path, CacheFileOf(asset.assetID));
  }
  prefs::SetString(keys::Timestamp(Config::LanguageCode()), list.timestamp);
}

}  // namespace

void Connect(Driver& game, server::LocalServer& server) {
  settings.apiURL = server.BaseUrl();
  settings.AuthoringServerURL = server.Origin() + "/authoring/";
  settings.prototypeServerURL = server.Origin() + "/prototype/";
  // The clock keeps a reference to the driver, which must outlive the server's use of it.
  server.SetClock([&game] { return (game.TrueUtc() - DateTime::UnixEpoch()).TotalMilliseconds() / 1000; });
}

server::AccountEditor PrepareReturningPlayer(server::LocalServer& server, int character) {
  server::AccountEditor account = server.CreateAccount();
  account.FinishOpening();
  // Must come before the assets are linked, because the timestamp's key depends on the language.
  Config::SetLanguageType(Config::LanguageTypeOf(settings.firstLanguage));
  prefs::SetString(keys::kUserToken, account.token);
  prefs::SetString(keys::kTransferCode, account.transferCode);
  prefs::SetInt(keys::kUserId, account.id);
  for (const char* done : {keys::kFirstStartup, keys::kFirstPrivacyPolicy, keys::kAttributionNameInput,
                           keys::kCharaSelectStart, keys::kProloguePop1}) {
    prefs::SetInt(done, 1);
  }
  prefs::SetInt(keys::kSelectCharaNumber, character);
  // For character 0 both flags become 0; for 2 they become 1.
  prefs::SetInt(keys::kCharaSelected, character != 0);
  prefs::SetInt(keys::kProloguePop2, character != 0);
  QARVMainSystem::SaveLoginBonusTime();
  LinkAssetsIntoCache(server, account.token);
  // Comes last, so that the save includes the timestamp written while linking.
  prefs::SaveNow();
  return account;
}

void GoHome(Driver& game) {
  game.UntilScreen("Top");
  game.Tap("Start");
  // The condition acts as well as checks: while it waits, it answers a dialog whenever one can be
  // tapped, so none, one or several may appear.
  game.Until(
      [&] {
        if (screens::ActiveName() == "DownloadAssets" && game.CanTap("Dialog/Yes")) game.Tap("Dialog/Yes");
        // Purchases that an earlier run left pending are granted on the way, and the player is told.
        if (screens::ActiveName() == "Loading" && game.CanTap("Dialog/OK")) game.Tap("Dialog/OK");
        return screens::ActiveName() == "MyPage";
      },
      "the home screen");
  game.Settle();
}

}  // namespace orchard
