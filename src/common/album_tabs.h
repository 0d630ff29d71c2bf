// The tabs on which the story album opens next. Other screens set them before they load it.
#pragma once

namespace orchard::album_tabs {

constexpr int kEventTab = 2;

inline int retTab1No = 0;
inline int retTab2No = 0;

}  // namespace orchard::album_tabs
