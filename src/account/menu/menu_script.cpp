/*
 * Carries out the menu's entries that are no page. Shop and mail are passed straight on, while
 * clearing the cache asks first, then forgets and deletes the downloads and opens the screen that
 * fetches them again.
 */
#include "account/menu/menu_script.h"

#include "account/bars/header_manager.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "core/dialog/my_dialog.h"
#include "core/mailer_request.h"
#include "core/preference_keys.h"
#include "core/system_text_manager.h"
#include "engine/routine/waits.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard {

void MenuScript::Shop() { HeaderManager::ShowPurchaseGems(); }

void MenuScript::Inquire() { MailerRequest::OpenMailer(); }

Routine<> MenuScript::ClearCacheRoutine() {
  if (!co_await MyDialog::shared->ShowDialogYESNO(TextOf(Etc().deletingTheCachedData))) co_return;
  // The timestamps go first: were they kept, a file that is deleted would never be fetched again.
  for (const char* key : keys::kTimestamps) prefs::DeleteKey(key);
  // Saved before the first deletion, so that a game killed halfway does not come back with the old
  // timestamps.
  prefs::Save();
  // With false the Cache folder itself stays and only its contents go.
  Delete(folders::Data() + "/Cache", false);
  MyAssetBundleManager::ForgetDownloads();
  co_await NextFrame();
  screens::Load("DownloadAssets");
}

void MenuScript::Delete(const std::string& targetDirectoryPath, bool isRootDelete) {
  for (const std::string& file : files::List(targetDirectoryPath, files::Depth::kTop)) files::Delete(file);
  for (const std::string& folder : files::ListFolders(targetDirectoryPath, files::Depth::kTop)) files::Delete(folder);
  if (isRootDelete) files::Delete(targetDirectoryPath);
}

}  // namespace orchard
