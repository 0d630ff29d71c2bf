/*
 * Builds the cells of the notice list and the text and image blocks of the reader inside a content
 * object that the caller supplies. Picture heights follow from the width and the sprite's own
 * proportions.
 */
#include "features/notices/notice_entries.h"

#include <algorithm>

#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr float kContentWidth = kNoticePanelWidth - 2 * kit::kMargin;

float HeightAt(float width, const Sprite& sprite) { return width * sprite.size.y / sprite.size.x; }

}  // namespace

void AddNoticeCell(Object& content, const Notice& notice, SpritePtr banner, bool unread, kit::Action open) {
  constexpr float kWordsHeight = 112;
  constexpr float kRim = 8;
  // Worked out before the banner is moved away below. The cell grows by it: a height of 150 makes
  // a cell of 112 + 150 = 262, and without a banner it stays at 112.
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
  // Measured at the sprite's own width or the content's, whichever is smaller, so a small picture
  // gets no more height than its own.
  const float height = HeightAt(std::min(sprite->size.x, kContentWidth), *sprite);
  Image& picture = kit::Picture(content, "Image", std::move(sprite), at::Top(0, height));
  picture.cornerRadius = kit::kRadius;
  return kit::MakeButton(picture.Owner(), nullptr, kit::Sound::kNone);
}

}  // namespace orchard
