/*
 * Picks the place's backdrop and the resident's reaction from lists set on the component,
 * according to the random game's place and result. Numbers outside a list leave the picture as it
 * is.
 */
#include "features/mini_game/mini_game_animation.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "core/qarv_main_system.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "features/mini_game/mini_game_manager.h"
#include "ui/utilities/native_sprite.h"

namespace orchard {
namespace {

std::string AtPlace(const std::vector<std::string>& entries) {
  // Places count from 1, so place 1 reads entry 0; anything out of range gives an empty name,
  // which Show skips.
  const int place = MiniGameManager::goPlaceNumber;
  return place >= 1 && place <= std::ssize(entries) ? entries[place - 1] : "";
}

void Show(Image& image, const std::string& file) {
  if (!file.empty()) ShowAtNativeSize(image, MyAssetBundleManager::GetAssetBundleUI(FileStem(file)));
}

}  // namespace

void MiniGameAnimation::Init() {
  const auto& play = QARVMainSystem::randomGamePlay;
  if (MiniGameManager::playedType == MiniGameManager::Type::Type_A || !play) return;
  Show(*image_bg, AtPlace(bgFiles));
  if (play->result == "win") ShowReaction(*obj_excellent, &CharaData::win);
  if (play->result == "draw") ShowReaction(*obj_great, &CharaData::draw);
  if (play->result == "lose") ShowReaction(*obj_nice, &CharaData::lose);
}

// The member pointer selects the list for the result. The verdict is switched on before the
// character is checked, so it shows even without a picture.
void MiniGameAnimation::ShowReaction(Object& verdict, std::vector<std::string> CharaData::* pictures) {
  verdict.SetActive(true);
  const int character = QARVMainSystem::selectCharaNumber;
  if (character < 1 || character > std::ssize(charaData)) return;
  const auto files = Split(AtPlace(charaData[character - 1].*pictures), ';');
  Show(*image_chara, files[random::Range(0, static_cast<int>(files.size()))]);
}

}  // namespace orchard
