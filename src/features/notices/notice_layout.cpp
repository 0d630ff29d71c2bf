// The notice board that a screen carries: its button, the list and the reader.
#include "engine/toolkit/focus.h"
#include "features/notices/notice_button.h"

#include "assets/audio/sound_components.h"
#include "core/system_text_manager.h"
#include "engine/scene/screens.h"
#include "features/notices/info_manager.h"
#include "features/notices/notice_entries.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kNotices{"お知らせ", "Notices", "Aktuelles", "Annonces"};
constexpr Caption kNews{"新着情報", "News", "Neuigkeiten", "Nouveautés"};
constexpr Caption kProblems{"不具合情報", "Known issues", "Bekannte Fehler", "Problèmes connus"};

void BuildList(Object& screen, InfoManager& info) {
  // Reads newsCanvas only when it is called, which is why it can be handed to the pop-up before
  // the canvas is stored below.
  const auto close = [&info] { info.newsCanvas->SetActive(false); };
  const auto list = kit::PopUp(screen, "NoticeList", kNotices,
                               {.size = {kNoticePanelWidth, 1040}, .hidden = true, .onClose = close, .footer = false});
  list.root.Get<FocusTrap>()->onCancel = close;
  // Tab 0 is the updates and tab 1 the bugs, here, in the captions below and in tabList; a change
  // of order has to be made in all three.
  const auto change = [&info](int tab) { tab == 0 ? info.ChangeCategoryUpdate() : info.ChangeCategoryBug(); };
  TabManager& tabs = kit::Tabs(list, "Categories", {{"Update", kNews}, {"Bug", kProblems}}, change,
                               at::Top(8, kit::kTouch, kit::kMargin));
  info.newsCanvas = list.root;
  info.upDateSurprisedmark = tabs.tabList[0].Icon;
  info.bugSurprisedmark = tabs.tabList[1].Icon;
  info.newsScrollRect = kit::List(list, "News", at::Fill(0, 104, 0, 0));
}

void BuildReader(Object& screen, InfoManager& info) {
  // Cancelling and the Close button both go through the manager instead of just hiding the canvas,
  // since it keeps the state of what is being viewed.
  const auto close = [&info] { info.ForceNewsViewClose(); };
  const auto reader = kit::PopUp(screen, "NoticeReader", "", {.size = {kNoticePanelWidth, 840}, .hidden = true});
  reader.root.Get<FocusTrap>()->onCancel = close;
  reader.title.minFontSize = 22;
  info.newsViewCanvas = reader.root;
  info.popUpTitleText = reader.title;
  info.newsViewScrollRect = kit::List(reader, "Blocks", at::Fill(), {.spacing = 24, .empty = std::nullopt});
  info.dontDisplay =
      kit::CheckBox(reader.footer, "DontDisplay", TextOf(Etc().dontDisplay), kit::kButtonSize, kit::kNote);
  kit::SecondaryButton(reader.footer, "Close", caption::close, close, kit::kButtonSize, {.sound = kit::Sound::kCancel});
}

}  // namespace

Object& AddNoticeButton(Object& parent, const Placement& place) {
  const BuildScope building;
  // The board hangs from the screen rather than from `parent`, so the pop-ups are not laid out
  // inside whatever holds the button.
  Object& holder = screens::Of(parent)->AddChild("NoticeBoard");
  auto& info = holder.Add<InfoManager>();
  info.commonPlayAudio = holder.Add<CommonPlayAudio>();
  info.isForceViewChecking = true;
  BuildList(holder, info);
  BuildReader(holder, info);

  // The action refers to the manager on the board, which is another branch of the scene, so the
  // board has to live as long as the button can be pressed.
  Object& button = kit::IconButton(parent, "Notices", "campaign", [&info] { info.ShowInfo(); }, place).Owner();
  info.infoSurprisedmark = kit::Badge(button, "Unread");
  info.infoSurprisedmark->SetActive(false);
  return button;
}

}  // namespace orchard
