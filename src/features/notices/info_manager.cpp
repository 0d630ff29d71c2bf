/*
 * Runs the list of notices, the reader that shows a single one, and the forced notices shown at
 * the start. Both ways into the reader go through ShowInReader, and ForceNewsViewClose ends both.
 * For forced notices a coroutine waits on isShow, which that method clears; for the list,
 * isNewsCanvasOn tells it to bring the list back.
 */
#include "features/notices/info_manager.h"

#include <algorithm>

#include "assets/audio/sound_components.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/flow/change_scene_async.h"
#include "core/dialog/my_dialog.h"
#include "core/links.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "features/banners/jump.h"
#include "features/notices/notice_entries.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

bool OnTitle() { return screens::ActiveName() == "Top"; }

// A notice without a category counts as news.
bool HasUnread(std::string_view tab) {
  return std::ranges::any_of(AllNotices(), [tab](const Notice& notice) {
    return (notice.category.empty() ? kUpdateCategory : notice.category) == tab && !notice.IsReadIn(tab);
  });
}

SpritePtr BannerNamed(const std::string& name) {
  return name.empty() ? nullptr : MyAssetBundleManager::GetAssetBundleBANNER(name);
}

}  // namespace

void InfoManager::OnStart() {
  if (!isForceViewChecking) return;
  CheckSurprisedmark();
  // The exchange sets the flag and gives its old value, so while the flag stands the forced
  // notices are not shown again. ShowForceInfo itself ends with ShowEventEnd, so the message about
  // an ended event is reached on both paths.
  Start(std::exchange(forceViewChecked, true) ? ShowEventEnd() : ShowForceInfo());
}

void InfoManager::ShowInfo() {
  upDateSurprisedmark->SetActive(HasUnread(kUpdateCategory));
  bugSurprisedmark->SetActive(HasUnread(kBugCategory));
  newsCanvas->SetActive(true);
  SetInfomation(prevCategory);
}

void InfoManager::ForceNewsViewClose() {
  // Clearing isShow lets the waiting ShowForceInfo go on. This test has to stay first, since
  // otherwise an unticked box would leave the flag set and the routine waiting.
  if (std::exchange(isShow, false) && dontDisplay->IsOn()) {
    prefs::SetInt(keys::InfoId(nowInfoID), 1);
    prefs::Save();
  }
  // Between two forced notices the reader stays up.
  if (OnTitle() || !isforceViewing) newsViewCanvas->SetActive(false);
  // The list is built anew, so the notice just read loses its unread mark.
  if (isNewsCanvasOn) ShowInfo();
  CheckSurprisedmark();
}

void InfoManager::CheckSurprisedmark() {
  const auto unread = [](const Notice& notice) {
    return !notice.IsReadIn(kUpdateCategory) && !notice.IsReadIn(kBugCategory);
  };
  SetShown(infoSurprisedmark, std::ranges::any_of(AllNotices(), unread));
}

void InfoManager::SetInfomation(std::string category) {
  prevCategory = std::move(category);
  Object& content = *newsScrollRect->content;
  content.DestroyChildren();
  for (const Notice& notice : AllNotices()) {
    if (!notice.enabled || notice.category != prevCategory) continue;
    // The callback keeps its own copy of the notice, so it does not depend on the loop's
    // reference.
    AddNoticeCell(content, notice, BannerNamed(FileStem(notice.imagePath)), !notice.IsReadIn(prevCategory),
                  [this, notice] { OpenFromList(notice); });
  }
  newsScrollRect->SetVerticalPosition(1);
}

void InfoManager::OpenFromList(const Notice& notice) {
  isNewsCanvasOn = true;
  newsCanvas->SetActive(false);
  ShowInReader(notice, false);
}

void InfoManager::ShowInReader(const Notice& notice, bool forced) {
  // Marked on opening, so the check for unread notices on closing already counts it as read.
  notice.MarkRead();
  popUpTitleText->text = notice.title;
  dontDisplay->SetOn(false);
  // The box that stops a forced notice from returning has no use for one opened from the list.
  dontDisplay->Owner().SetActive(forced);
  newsViewCanvas->SetActive(true);

  Object& content = *newsViewScrollRect->content;
  content.DestroyChildren();
  for (const NoticeBlock& block : ParseInfoScript(notice.body)) {
    if (const auto* image = std::get_if<NoticeImage>(&block)) {
      AddImage(*image);
    } else {
      AddNoticeText(content, std::get<std::string>(block));
    }
  }
  newsViewScrollRect->SetVerticalPosition(1);
}

void InfoManager::AddImage(const NoticeImage& image) {
  const SpritePtr sprite = BannerNamed(image.sprite);
  // Without its sprite an image adds nothing, not even its link.
  if (!sprite) return;
  Button& button = AddNoticeImage(*newsViewScrollRect->content, sprite);
  // On the title screen the jump is left out, but a link still works. Elsewhere an image with both
  // gets two handlers.
  if (!image.screen.empty() && !OnTitle()) {
    button.onClick.Connect([this, image] {
      commonPlayAudio->PlaySysSE_Change();
      QARVMainSystem::bannerJumpCharaID = JumpCharacter(image.characterIDs);
      QARVMainSystem::bannerJumpID = image.jumpID;
      SwitcherOf(Owner()).LoadSceneAsync(image.screen);
    });
  }
  if (image.link) {
    button.onClick.Connect([this, address = *image.link] {
      commonPlayAudio->PlaySysSE_Change();
      QARVMainSystem::OpenURL(address);
    });
  }
}

Routine<> InfoManager::ShowForceInfo() {
  isforceViewing = true;
  for (const Notice& notice : AllNotices()) {
    // A stored 1 means that the box was ticked when this notice was closed.
    if (!notice.forced || prefs::GetInt(keys::InfoId(notice.id)) == 1) continue;
    nowInfoID = notice.id;
    ShowInReader(notice, true);
    isShow = true;
    co_await Until([this] { return !isShow; });
  }
  isforceViewing = false;
  newsViewCanvas->SetActive(false);
  co_await NextFrame();
  co_await ShowEventEnd();
}

Routine<> InfoManager::ShowEventEnd() {
  const std::string event = prefs::GetString(keys::kEventLimitOver);
  if (event.empty()) co_return;
  // Deleted before the dialog opens, so the message is not repeated even if the dialog is cut
  // short.
  prefs::DeleteKey(keys::kEventLimitOver);
  prefs::Save();
  const SystemLanguage& ended = Etc().yourPlayPeriodHasEnded;
  co_await MyDialog::shared->ShowDialogCLOSE(ReplaceAll(TextOf(ended), "[event]", event), TitleOf(ended),
                                             MyDialog::POPSIZE::SS);
}

}  // namespace orchard
