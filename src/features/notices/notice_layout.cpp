#include "features/notices/notice_layout.h"

#include "assets/audio/sound_components.h"
#include "core/system_text_manager.h"
#include "engine/scene/screens.h"
#include "engine/toolkit/input_gate.h"
#include "features/notices/info_manager.h"
#include "features/notices/notice_button.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kNotices{"お知らせ", "Notices", "Aktuelles", "Annonces"};
constexpr Caption kNews{"新着情報", "News", "Neuigkeiten", "Nouveautés"};
constexpr Caption kProblems{"不具合情報", "Known issues", "Bekannte Fehler", "Problèmes connus"};

constexpr float kPanelWidth = 656;
constexpr float kContentWidth = kPanelWidth - 2 * kit::kMargin;

float HeightAt(float width, const Sprite& sprite) { return width * sprite.size.y / sprite.size.x; }

void BuildList(Object& screen, InfoManager& info) {
  const auto close = [&info] { info.newsCanvas->SetActive(false); };
  const auto list = kit::PopUp(screen, "NoticeList", kNotices,
                               {.size = {kPanelWidth, 1040}, .hidden = true, .onClose = close, .footer = false});
  list.root.Get<FocusTrap>()->onCancel = close;
  const auto change = [&info](int tab) { tab == 0 ? info.ChangeCategoryUpdate() : info.ChangeCategoryBug(); };
  TabManager& tabs = kit::Tabs(list, "Categories", {{"Update", kNews}, {"Bug", kProblems}}, change,
                               at::Top(8, kit::kTouch, kit::kMargin));
  info.newsCanvas = list.root;
  info.upDateSurprisedmark = tabs.tabList[0].Icon;
  info.bugSurprisedmark = tabs.tabList[1].Icon;
  info.newsScrollRect = kit::List(list, "News", at::Fill(0, 104, 0, 0));
}

void BuildReader(Object& screen, InfoManager& info) {
  const auto close = [&info] { info.ForceNewsViewClose(); };
  const auto reader = kit::PopUp(screen, "NoticeReader", "", {.size = {kPanelWidth, 840}, .hidden = true});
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
  Object& holder = screens::Of(parent)->AddChild("NoticeBoard");
  auto& info = holder.Add<InfoManager>();
  info.commonPlayAudio = holder.Add<CommonPlayAudio>();
  info.isForceViewChecking = true;
  BuildList(holder, info);
  BuildReader(holder, info);

  Object& button = kit::IconButton(parent, "Notices", "campaign", [&info] { info.ShowInfo(); }, place).Owner();
  info.infoSurprisedmark = kit::Badge(button, "Unread");
  info.infoSurprisedmark->SetActive(false);
  return button;
}

void AddNoticeCell(Object& content, const Notice& notice, SpritePtr banner, bool unread, kit::Action open) {
  constexpr float kWordsHeight = 112;
  constexpr float kRim = 8;
  const float pictureHeight = banner ? HeightAt(kContentWidth - 2 * kRim, *banner) : 0;
  Object& cell = kit::CardButton(content, "Notice" + std::to_string(notice.id), std::move(open),
                                 at::Top(0, kWordsHeight + pictureHeight))
                     .Owner();
  cell.Get<Image>()->color = kWhite;
  if (banner) kit::Picture(cell, "banner", std::move(banner), at::Top(kRim, pictureHeight, kRim)).cornerRadius = 14;
  kit::Label(cell, "TitleText", notice.title, at::Bottom(notice.date.empty() ? 30 : 46, 52, 24, 64), kit::kStrong);
  kit::Label(cell, "MainText", notice.date, at::Bottom(14, 34, 24, 64), kit::kNote);
  kit::Icon(cell, "Arrow", "chevron_right", at::BottomRight(16, 36, 40, 40), kit::kGold);
  kit::Badge(cell, "icon_ surprisedmark").SetActive(unread);
}

void AddNoticeText(Object& content, std::string text) { kit::Paragraph(content, "Text", std::move(text)); }

Button& AddNoticeImage(Object& content, SpritePtr sprite) {
  const float height = HeightAt(std::min(sprite->size.x, kContentWidth), *sprite);
  Image& picture = kit::Picture(content, "Image", std::move(sprite), at::Top(0, height));
  picture.cornerRadius = kit::kRadius;
  return kit::MakeButton(picture.Owner(), nullptr, kit::Sound::kNone);
}

}  // namespace orchard
