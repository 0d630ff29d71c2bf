/*
 * Maps a screen's name to its music by a linear search through a fixed table.
 */
#include "assets/audio/scene_bgm_table.h"

#include <algorithm>
#include <vector>

namespace orchard {

// "Gacha" gives "bgm_g001.mp3", "Error" gives an empty but present name, and an unlisted screen
// gives nullopt. Callers must keep the last two apart.
std::optional<std::string_view> SceneBgmTable(std::string_view screen) {
  static const std::pair<std::string_view, std::vector<std::string_view>> kScreensByMusic[] = {
      {"", {"Error", "Main"}},
      {"bgm_g001.mp3", {"Gacha", "FREE"}},
      {"bgm_g005.mp3",
       {"MyPage", "Story", "StorySelectEnd", "StorySelectRoute", "StoryMission", "StoryMissionAffection", "Stopover"}},
      {"bgm_g005.mp3",
       {"ChangeName", "CharacterIntroduction", "DateTransfer", "Help", "FAQ", "ImageAlbum", "LoginBonus", "Menu",
        "MyDate", "ScenarioAlbum", "SelectCharacter", "MiniGame"}},
      {"bgm_g005.mp3",
       {"Event", "EventData", "EventEndingAfter", "EventEndMission", "EventEndRoute", "EventFAQ", "EventMain",
        "EventMission", "EventRoute"}},
      {"bgm_g006.mp3", {"DownloadAssets", "Loading", "Top", "PrivacyPolicy"}},
  };
  // The match is exact, including case, and the first row that lists the screen wins. The returned
  // view points to a literal, so it stays valid.
  for (const auto& [music, screens] : kScreensByMusic) {
    if (std::ranges::count(screens, screen) > 0) return music;
  }
  return std::nullopt;
}

}  // namespace orchard
