// Which chapter of its story a part belongs to, written alike on the Story page and on my data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/language.h"

namespace orchard {

// The two endings of a story, as the ending screens, the Story page and the album name them.
constexpr Caption kHappyEnding{"ハッピーエンド", "Happy ending", "Glückliches Ende", "Fin heureuse"};
constexpr Caption kNormalEnding{"ノーマルエンド", "Normal ending", "Normales Ende", "Fin normale"};

// The chapter's title and the part's number in it ("Blossom Post · Part 1"), or the ending that the part is ("Happy
// ending"). Empty while the held story list does not know the chapter.
std::string ChapterOfPart(std::string_view storyID, std::optional<int> stage, std::optional<int> part);
// A chapter's title as a list of chapters names it: an ending says which it is ("Happy ending · Two Chairs").
std::string ChapterTitle(std::optional<int> stage, std::string_view title);

}  // namespace orchard
