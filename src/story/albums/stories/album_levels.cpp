/*
 * Turns the held server answers into the levels of the story album. Top builds a tab's first
 * level; Scenarios, EventStages and EventScenarios build the one below a pressed entry. Entries
 * carry copies of the data that their press needs, so they stay usable when a held answer is
 * replaced. An absent answer counts as an empty list and yields no entries. The order in which
 * entries are appended is the order of the level, apart from prologue stages, which are moved
 * forward.
 */
#include "story/albums/stories/album_levels.h"

#include "common/look/chapters.h"
#include "core/answer_queries.h"
#include "engine/base/strings.h"
#include "story/albums/character_tab.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using FuncType = ScenarioAlbumButton::FuncType;
using Level = ScenarioAlbumHierarchy;

constexpr std::string_view kCommonStory = "main_story_common";
constexpr std::string_view kPrologueStory = "prologue_story_1";
// By tab.
constexpr std::string_view kCategories[] = {"", "gacha", "event", "trade", "tech"};

const std::vector<SideStoryData>& SideStories() { return HeldList(sideStoryGet, &SideStoryGet::sideStories); }

void Append(Level& level, ScenarioAlbumButton record) {
  level.buttonList.push_back(std::make_shared<ScenarioAlbumButton>(std::move(record)));
}

// Rotates the last record to `position` and shifts the ones from there on back by one: a, b, c, p
// with position 1 becomes a, p, b, c. A position past the end is cut to the last index, which
// changes nothing. The level must not be empty, since its size minus 1 would wrap round; both
// callers append first.
void MoveLastTo(Level& level, size_t position) {
  auto& records = level.buttonList;
  std::rotate(records.begin() + std::min(position, records.size() - 1), records.end() - 1, records.end());
}

void SetSideStoryScenarioList(const SideStoryData& story, Level& level) {
  Append(level, {.funcType = FuncType::SideStoryScenarioStart,
                 .name = story.sideStoryID,
                 .text = story.title,
                 .isReaded = story.read,
                 .sideStoryData = story});
}

void AddOwnedSideStories(int tab, int characterTab, Level& level) {
  // On these two tabs a story marked "all" is listed under any character tab. Elsewhere that mark
  // has no special meaning.
  const bool takesAll = tab == AlbumLevels::kTrade || tab == AlbumLevels::kTechniques;
  for (const SideStoryData& story : SideStories()) {
    // The whole category is compared, so "event/e1" is not listed here but under the event e1, by
    // EventStages. `tab` must be a valid index into kCategories, which Top checks.
    if (!story.have || story.category != kCategories[tab]) continue;
    const bool forEveryone = takesAll && std::ranges::count(story.characterIDs, "all") > 0;
    if (forEveryone || MatchesTab(story.characterIDs, characterTab)) SetSideStoryScenarioList(story, level);
  }
}

void InitEventList(int characterTab, Level& level) {
  const auto matches = [characterTab](const auto& group) { return MatchesTab(group, characterTab); };
  for (const QARVEvent& event : HeldList(eventGet, &EventGet::events)) {
    // An event holds several groups of characters and is listed when one group matches. A tab
    // without character data applies no filter.
    if (GetCharacterData(characterTab + 1) && std::ranges::none_of(event.characterIDs, matches)) continue;
    Append(level, {.funcType = FuncType::SetEventStage,
                   .name = event.eventID,
                   .text = event.title,
                   .interactable = event.played,
                   .eventID = event.eventID});
  }
}

void CreateEventStage(const std::string& eventID, const std::vector<EventReadGetEventStage>& stages, Level& level) {
  for (size_t i = 0; i < stages.size(); ++i) {
    const EventReadGetEventStage& stage = stages[i];
    Append(level, {.funcType = FuncType::SetEventScenarioList,
                   .name = stage.eventStageID,
                   .text = ChapterTitle(stage.stage, stage.stageTitle),
                   .interactable = std::ranges::any_of(stage.scenarios, &EventReadGetEventStageScenario::readable),
                   .eventID = eventID,
                   .eventStageScenarios = stage.scenarios});
    // `i` counts within this route, but the position counts from the start of the level. If
    // earlier routes left four entries, a prologue at index 0 goes before all of them, and one at
    // index 1 comes right after it.
    if (Contains(stage.eventStageID, "_prologue")) MoveLastTo(level, i);
  }
}

// True once a scenario of exactly this stage in this story has been read. An absent status answer
// gives false.
bool HasReadScenario(const std::string& storyID, const std::string& stageID) {
  const auto isBegun = [&](const StoryStatusStage& stage) {
    return stage.stageID == stageID && std::ranges::any_of(stage.scenarios, &StoryStatusStageScenario::read);
  };
  return std::ranges::any_of(HeldList(storyStatus, &StoryStatus::scenarioData), [&](const auto& story) {
    return story.storyID == storyID && std::ranges::any_of(story.stages, isBegun);
  });
}

}  // namespace

Level AlbumLevels::Top(int tab, int characterTab) const {
  Level level;
  if (tab == kMain) AddMainStories(characterTab, level);
  // The event tab lies between these two, so it gets its owned side stories here and its events
  // after them.
  if (tab >= kGacha && tab <= kTechniques) AddOwnedSideStories(tab, characterTab, level);
  if (tab == kEvents) InitEventList(characterTab, level);
  return level;
}

void AlbumLevels::AddMainStories(int characterTab, Level& level) const {
  for (const SideStoryData& story : SideStories()) {
    // These are listed whether or not the player owns them, and under every character tab.
    if (prologueType_Digest && story.category == "prologue") SetSideStoryScenarioList(story, level);
  }
  const std::string ownStory = "main_story_chara_" + std::to_string(characterTab + 1);
  for (const Story& story : HeldList(storyGet, &StoryGet::stories)) {
    // The common story depends on the digest setting alone, not on the character. Of the others,
    // tab 2 lists "main_story_chara_3", and the tab for all characters lists every one.
    const bool listed = story.storyID == kCommonStory ? !prologueType_Digest
                                                      : characterTab == kAllCharactersTab || story.storyID == ownStory;
    if (listed) SetStage(story, level);
  }
}

void AlbumLevels::SetStage(const Story& story, Level& level) const {
  for (size_t i = 0; i < story.stages.size(); ++i) {
    const QARVMainSystem::Stage& stage = story.stages[i];
    Append(level, {.funcType = FuncType::SetScenarioList,
                   .name = stage.stageID,
                   .text = ChapterTitle(stage.stage, stage.stageTitle),
                   .interactable = debug || stage.cleared || HasReadScenario(story.storyID, stage.stageID),
                   .stage = stage});
    // As with event prologues, the index within the story becomes the place in the whole level, so
    // the prologue's stages lead the list in their own order even when the answer names that story
    // later.
    if (story.storyID == kPrologueStory) MoveLastTo(level, i);
  }
}

// The held stage answer does not say here which stage it is for, so the caller must have requested
// the right one and must supply its title.
Level AlbumLevels::Scenarios(std::string title) const {
  Level level{std::move(title)};
  for (const StageScenario& scenario : HeldList(stageGet, &StageGet::scenarios)) {
    Append(level, {.funcType = FuncType::ScenarioStart,
                   .name = scenario.scenarioID,
                   .text = scenario.title,
                   .interactable = debug || scenario.readRoute1 || scenario.readRoute2,
                   .stageScenario = scenario});
  }
  return level;
}

// Lists the event's owned side stories first and its stages after them. A side story belongs to
// the event when its category has the form "event/e1", with the event's id as second part.
Level AlbumLevels::EventStages(const ScenarioAlbumButton& event, int characterTab) {
  Level level{event.text};
  for (const SideStoryData& story : SideStories()) {
    const auto parts = Split(story.category, '/');
    const bool belongs = parts.size() >= 2 && parts[0] == kCategories[kEvents] && parts[1] == event.eventID;
    if (belongs && story.have && MatchesTab(story.characterIDs, characterTab)) SetSideStoryScenarioList(story, level);
  }
  for (const EventReadGetEvent& route : HeldList(eventReadGet, &EventReadGet::events)) {
    // The id comes from the pressed event, not from the answer, so the held answer must be the one
    // requested for this event.
    if (MatchesTab(route.characterIDs, characterTab)) CreateEventStage(event.eventID, route.stages, level);
  }
  return level;
}

// Works from the entry alone, without a held answer, and passes the event's id on so that a
// scenario's entry is complete by itself.
Level AlbumLevels::EventScenarios(const ScenarioAlbumButton& eventStage) {
  Level level{eventStage.text};
  for (const auto& scenario : eventStage.eventStageScenarios) {
    Append(level, {.funcType = FuncType::EventStoryScenarioStart,
                   .name = scenario.eventScenarioID,
                   .text = scenario.title,
                   .interactable = scenario.readable,
                   .eventID = eventStage.eventID,
                   .eventScenarioID = scenario.eventScenarioID});
  }
  return level;
}

std::vector<MentalTipsData> AlbumLevels::Tips(int characterTab) {
  // A copy is filtered, which leaves the held answer whole for other tabs.
  std::vector<MentalTipsData> tips = HeldList(mentalTipsGet, &MentalTipsGet::tips);
  std::erase_if(tips,
                [characterTab](const MentalTipsData& tip) { return !MatchesTab(tip.characterIDs, characterTab); });
  return tips;
}

bool AlbumLevels::HasUnread(int tab) {
  return tab >= kGacha && tab <= kTechniques && std::ranges::any_of(SideStories(), [tab](const SideStoryData& story) {
           // Just the part before "/" is compared, so an unread "event/e1" marks the event tab
           // although its story lies one level down. The main tab is never marked, and characters
           // play no part.
           return story.have && !story.read && Split(story.category, '/').front() == kCategories[tab];
         });
}

}  // namespace orchard
