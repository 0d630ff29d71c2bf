/*
 * Picks a random line of a character and shows its text and picture while its voice plays.
 * `Search` moves `characterNo` until `InitVoiceDataList` finds lines, and that method fills
 * `voiceDataList` and `random`, which the picture and voice methods then read. Components of
 * `Type_B` skip all this and show one picture for the selected character.
 */
#include "story/common/home_comment_script.h"

#include "assets/audio/audio_manager.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/pictures/image_components.h"
#include "core/answer_queries.h"
#include "core/player_names.h"
#include "core/qarv_main_system.h"
#include "core/written_forms.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

constexpr int kAttempts = 31;

std::vector<QARVMainSystem::HomeVoiceData> LinesOf(int character) {
  const auto* data = QARVMainSystem::GetCharacterData(character);
  if (!data || !QARVMainSystem::homeVoiceGet) return {};
  std::vector<QARVMainSystem::HomeVoiceData> lines = QARVMainSystem::homeVoiceGet->voices;
  std::erase_if(lines, [data](const auto& line) { return line.charaID != data->characterID; });
  return lines;
}

// Wraps one step past either end: with 8 characters, -1 becomes 7 and 8 becomes 0.
int InRange(int character) {
  const int count =
      QARVMainSystem::characterGet ? static_cast<int>(QARVMainSystem::characterGet->characters.size()) : 0;
  if (character < 0) return count - 1;
  return character < count ? character : 0;
}

std::string WithPlayerNames(std::string text) {
  text = ReplaceAll(text, "[主人公]", PlayerNames::playername);
  text = ReplaceAll(text, "[主人公苗字]", PlayerNames::playerlastnames);
  return ReplaceAll(text, "[主人公氏名]", FullName(PlayerNames::playerlastnames, PlayerNames::playername));
}

}  // namespace

void HomeCommentScript::OnCreate() {
  if (type == Type::Type_B) return CharacterImageSet();
  const int selected = QARVMainSystem::selectCharaNumber;
  characterNo = LinesOf(selected).empty() ? 0 : selected;
  Search(1);
}

void HomeCommentScript::CharacterChange(int add) {
  characterNo += add;
  Search(add);
}

// Characters without lines are passed over in the direction of `add`. The limit on attempts ends
// the loop when nobody has lines; the comment is then left empty.
void HomeCommentScript::Search(int add) {
  for (int attempt = 0; attempt < kAttempts; ++attempt, characterNo += add) {
    characterNo = InRange(characterNo);
    InitVoiceDataList();
    if (!voiceDataList.empty()) return;
  }
}

void HomeCommentScript::InitVoiceDataList() {
  commentText->text.clear();
  voiceDataList = LinesOf(characterNo);
  if (voiceDataList.empty()) return;
  // The index must be drawn before the picture, text and voice are set, since they all use it and
  // have to belong to the same line.
  random = random::Range(0, static_cast<int>(voiceDataList.size()));
  CharacterImageSet();
  commentText->text = WithPlayerNames(voiceDataList[random].comment);
  PlayVoice();
  onSpoke.Emit(characterNo);
}

void HomeCommentScript::CharacterImageSet() {
  if (type == Type::Type_A) {
    if (!voiceDataList.empty()) ShowInterfacePicture(*characterImage, voiceDataList[random].commentImage);
    return;
  }
  // The cast turns a negative number into a huge one, so the single comparison below rejects both
  // ends of the range.
  const auto selected = static_cast<size_t>(QARVMainSystem::selectCharaNumber);
  if (selected >= charaImageFileNames.size()) return;
  characterImage->Owner().SetActive(true);
  ShowInterfacePicture(*characterImage, charaImageFileNames[selected]);
}

void HomeCommentScript::PlayVoice() {
  if (!voiceDataList.empty()) AudioManager::Instance().PlayVoiceStart(FileStem(voiceDataList[random].voiceFile), "", 0);
}

void ShowInterfacePicture(Image& image, std::string_view fileName) {
  SpritePtr sprite = MyAssetBundleManager::GetAssetBundleUI(FileStem(fileName));
  image.SetEnabled(sprite != nullptr);
  if (sprite) ShowAtNativeSize(image, std::move(sprite));
}

}  // namespace orchard
