/*
 * Fills the labels of the profile screen once, at creation, from the player's status and the
 * per-character progress records. ProgressWith builds one translated block of lines for each
 * character label, and missing numbers become empty text through Digits.
 */
#include "account/my_data/my_data_manager.h"

#include "common/look/chapters.h"
#include "core/answer_queries.h"
#include "core/qarv_main_system.h"
#include "core/translation.h"
#include "core/written_forms.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

constexpr const char* kNotBegun = "ストーリー：まだ始めていません";

std::string Digits(std::optional<int> number) { return number ? std::to_string(*number) : ""; }

std::string ProgressWith(const CharacterData* character) {
  // The first record counts that has this character's ID and a story with a main scenario status.
  // A null character matches no record and gets the text for a story not begun.
  for (const std::optional<MyData>& data : mydata) {
    if (!character || !data || data->charaID != character->characterID || !GetMainScenarioStatus(data->storyID))
      continue;
    // The chapter follows the title of its part, on a line of its own. A story not begun has no part to name.
    const std::string chapter = ChapterOfPart(data->storyID, data->stage, data->part);
    const std::string story =
        data->scenario.empty() ? kNotBegun : "ストーリー：" + data->scenario + (chapter.empty() ? "" : "\n" + chapter);
    return Translated(story + "\n親密度：" + Digits(data->trust) + "\n好感度：" + Digits(data->affection));
  }
  return Translated(std::string(kNotBegun) + "\n信頼度：0");
}

}  // namespace

void MyDataManager::OnCreate() {
  const UserStatus player = userStatus.value_or(UserStatus());
  userNameText->text = FullName(player.lastName, player.firstName);
  idText->text = Digits(player.userID);
  birthDayText->text = player.birthday.empty() ? Translated("未登録") : ShownDate(player.birthday);
  // Character numbers start at 1, so the order of charaTexts alone decides whose progress each
  // label shows.
  for (int number = 1; const Handle<Text>& label : charaTexts) label->text = ProgressWith(GetCharacterData(number++));
}

}  // namespace orchard
