// The entries of the notice list, and the blocks of the reader.
#pragma once

#include "engine/graphics/sprite.h"
#include "features/notices/notice.h"
#include "ui/kit/buttons.h"

namespace orchard {

// The width of the list and of the reader.
inline constexpr float kNoticePanelWidth = 656;

// `banner` may be null.
void AddNoticeCell(Object& content, const Notice& notice, SpritePtr banner, bool unread, kit::Action open);
void AddNoticeText(Object& content, std::string text);
// The caller gives it its actions.
Button& AddNoticeImage(Object& content, SpritePtr sprite);

}  // namespace orchard
