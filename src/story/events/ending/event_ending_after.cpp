/*
 * Shows what a finished ending gave. On start it records in the preferences that this screen was
 * reached, then makes a cell for each present and each newly readable route, and last writes the
 * message about the cleared stage. The order matters, since `CreateItemList` decides whether the
 * rewards panel is visible and `InitClearText` picks its label by that.
 */
#include "story/events/ending/event_ending_after.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "core/answer_queries.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "core/translation.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "story/events/joined_event.h"

namespace orchard {

using namespace QARVMainSystem;

namespace {

std::vector<std::string> PresentIDs(const EventScenarioEnd& end) {
  std::vector<std::string> ids;
  if (!end.clearPresentID.IsAbsent()) ids.push_back(end.clearPresentID);
  // A special present without an ID keeps its place in the list, so it still gets a cell and
  // counts as a present.
  for (const auto& special : end.specialPresentIDs)
    ids.push_back(special.presentID ? std::to_string(*special.presentID) : "");
  return ids;
}

}  // namespace

void EventRewardItemScript::SetItemIcon(const std::string& filename) {
  SpritePtr sprite = SpriteAtlasManager::FindSprite(filename);
  if (!sprite) sprite = MyAssetBundleManager::GetAssetBundleBANNER(filename);
  // When neither source has the picture, the icon keeps the one it had.
  if (sprite) itemIcon->sprite = std::move(sprite);
}

void EventEndingAfter::OnStart() {
  prefs::SetInt(keys::kEventEndAfterFlag, 1);
  prefs::Save();
  CreateItemList();
  InitClearText();
}

void EventEndingAfter::CreateItemList() {
  // Without a stored ending an empty one is used, so the lists below can be read without further
  // checks.
  const EventScenarioEnd end = eventScenarioEnd.value_or(EventScenarioEnd());
  const std::vector<std::string> presents = PresentIDs(end);
  itemSpace->SetActive(!presents.empty() || !end.clearReadScenarios.IsAbsent());
  presentBoxButton->interactable = !presents.empty();
  // The album button appears only for routes alone. With one present and two routes the present
  // box button stays, and three cells are made.
  if (presents.empty() && !end.clearReadScenarios.empty()) {
    scenarioCheckButton->Owner().SetActive(true);
    presentBoxButton->Owner().SetActive(false);
  }
  for (const std::string& presentID : presents) AddPresentCell(presentID);
  for (const auto& route : end.clearReadScenarios) AddReadableRouteCell(route.thumbnail);
}

void EventEndingAfter::AddPresentCell(const std::string& presentID) {
  EventRewardItemScript& cell = addCell();
  // The ID is looked up in two ways, and the first result that has a picture fills the cell. If
  // neither has one, the cell keeps the texts it was built with.
  for (const PresentList* present : {GetEventPresentInfo(presentID), GetEventPresentInfoForItem(presentID)}) {
    if (!present || present->presentImagePath.IsAbsent()) continue;
    cell.SetItemIcon(FileStem(present->presentImagePath));
    cell.titleText->text = present->presentTitle;
    cell.DescriptionText->text = present->presentDescription;
    return;
  }
}

void EventEndingAfter::AddReadableRouteCell(const std::string& thumbnail) {
  EventRewardItemScript& cell = addCell();
  const int number = GetEventCurrentCharacterNumber();
  // For "a.png;b.png" the second picture is used. With a single picture the character's icon is
  // taken, such as `p32_character_icon_3` for number 3.
  if (const auto pictures = Split(thumbnail, ';'); pictures.size() > 1) {
    cell.SetItemIcon(FileStem(pictures[1]));
  } else if (number > 0) {
    cell.SetItemIcon("p32_character_icon_" + std::to_string(number));
  }
  const SystemLanguage& notice = Etc().youVanReadTheEventStoryAtAnyTimeFromTheAlbum;
  if (const CharacterData* character = GetCharacterData(number)) cell.titleText->text = character->firstName;
  if (!TitleOf(notice).empty()) cell.titleText->text += " " + TitleOf(notice);
  cell.DescriptionText->text = TextOf(notice);
}

void EventEndingAfter::InitClearText() {
  const Handle<Text> message = itemSpace->IsActiveSelf() ? clearText : clearText2;
  if (!message || !eventStatus || !eventScenarioEnd) return;
  for (const EventRouteStatus& route : eventStatus->scenarioStatus) {
    if (route.eventStoryID == eventScenarioEnd->eventStoryID)
      message->text = Translated("「" + route.currentStageTitle + "」をクリアしました");
  }
}

void EventEndingAfter::ChangeSceneScenarioAlbum() {
  // The album's target is set before the scene change begins, so that it is in place when the
  // album opens.
  AimAlbumAtEventRoute();
  SwitcherOf(Owner()).LoadSceneAsync("ScenarioAlbum");
}

}  // namespace orchard
