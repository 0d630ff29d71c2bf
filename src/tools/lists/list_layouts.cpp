/*
 * Describes each record list as data, a `ListDesign`, and turns it into a screen through one
 * shared builder. `BuildList` lays out the page and hands the list component its parts, among them
 * the function that makes a row; the component calls that function later, once its records have
 * arrived. Lists nest from events to routes to scenarios: a row's button notes the owner's entry
 * and name in shared strings, then loads the next screen, whose title is made from that name.
 */
#include "tools/lists/list_layouts.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/lists/lists.h"
#include "ui/kit/residents.h"

namespace orchard::tools {
namespace {

constexpr Caption kNew{"新規作成", "New", "Neu", "Nouveau"};
constexpr Caption kTarget{"対象キャラ", "Character", "Figur", "Personnage"};

constexpr Caption kRoutesOf{"「{}」のルート", "Routes of “{}”", "Routen von „{}“", "Routes de « {} »"};
constexpr Caption kScenariosOf{"「{}」のシナリオ", "Scenarios of “{}”", "Szenarien von „{}“", "Scénarios de « {} »"};

// The list of what a record owns.
struct SubList {
  const char* button;
  Caption words;
  // Points to a string that outlives the screen. It is written when the row's button is clicked,
  // so that the next list knows whose records to show.
  std::string* owner;
  // Takes the record's name.
  std::string* ownerName;
  const char* screen;
};

struct ListDesign {
  kit::Words title;
  const char* backdrop;
  const char* rowPrefix;
  // Must match the list's `Cells` in order and number, because a cell is found by its column's
  // index.
  std::vector<Column> columns;
  const char* backScreen = kIndexScreen;
  std::optional<SubList> subList;
};

// Stands first in each design, which `NameOf` relies on when it falls back to cell 0.
const Column kManagementId{"text_managementID", word::managementId, 220};
// Wide enough for the longest word of a type, "キャラクター" or "Personnage".
const Column kType{"text_type", word::type, 180};

std::vector<Column> ScenarioColumns() {
  return {kManagementId,
          {"text_title", word::title, 400},
          {"text_targetChara", kTarget, 160},
          {"text_stage", word::stage, 120},
          {"text_storyNo", word::storyNo, 120}};
}

// The title or the name that a row shows, else its management ID, else its file.
std::string NameOf(const ListDesign& design, const RecordList::Row& row) {
  // The first of these columns with a text wins. A comment without Japanese text goes by its
  // management ID and not by its English text, since "text_en" is not looked for.
  for (size_t i = 0; i < design.columns.size(); ++i) {
    const std::string_view column = design.columns[i].name;
    if ((column == "text_title" || column == "text_name" || column == "text_ja") && !row.cells[i].empty())
      return row.cells[i];
  }
  return !row.cells.empty() && !row.cells[0].empty() ? row.cells[0] : FileName(row.entry);
}

// The rows passed in are gone once the fetch ends, so the buttons keep copies of what they need.
// The list itself is held by reference, as the rows lie on its own screen.
void BuildRow(RecordList& list, const ListDesign& design, const RecordList::Row& row, int position) {
  Object& line = TableRow(*list.contentObj, design.rowPrefix + std::to_string(position));
  for (size_t i = 0; i < design.columns.size(); ++i) TableCell(line, design.columns, i, row.cells[i]);
  const std::string name = NameOf(design, row);
  if (const auto sub = design.subList) {
    // The owner must be written before the screen is loaded, because the next list's title is made
    // from the name while that screen is built.
    const auto open = [sub, entry = row.entry, name] {
      *sub->owner = entry;
      *sub->ownerName = name;
      screens::Load(sub->screen);
    };
    // Reaches 140 + 190 = 330 units in from the right, so a list with this button has less room
    // for columns; those of the events and of the routes add up to 820.
    SideButton(line, sub->button, "list", sub->words, open, at::MiddleRight(140, 190, kControlHeight));
  }
  RoundButton(line, "button_hensyu", "edit", [&list, row] { list.Edit(row); }, at::MiddleRight(68, 60, 60));
  RoundButton(
      line, "button_delete", "delete", [&list, entry = row.entry, name] { list.AskToDelete(entry, name); },
      at::MiddleRight(8, 60, 60), kit::kBlossom);
}

// The title of a list of what `owner` names, or of all such records when it names none.
kit::Words Of(const Caption& all, const Caption& ofOwner, const std::string& owner) {
  // The format is chosen by language at run time, hence `fmt::runtime`. With the owner "Festival"
  // the English title of the routes becomes "Routes of “Festival”".
  if (owner.empty()) return all;
  return fmt::format(fmt::runtime(ofOwner.Now()), owner);
}

// Sets the members through which `RecordList` fetches, tells its state and asks before a delete.
// They have to be in place before the list starts, since its start begins the fetch.
void BuildList(RecordList& list, const ListDesign& design) {
  const ToolPageParts page = ToolPage(list.Owner(), design.title, design.backdrop, Opens(design.backScreen));
  list.deleteQuestion = BuildDropQuestion(list.Owner(), "DeleteQuestion");
  MainButton(page.actions, "New", "add", kNew, [&list] { list.EditNew(); });
  // The table gets no text of its own for an empty list, because the notice below tells that and
  // also the progress and failures of a fetch.
  list.contentObj = Table(page.room, design.columns, std::nullopt);
  // The label must stay a direct child of this object: the list shows and hides the notice as the
  // parent of `listState`.
  Object& notice = page.room.AddChild("ListState", at::Centre(0, -20, 960, 200));
  list.listIcon = kit::Icon(notice, "Icon", "local_florist", at::TopCentre(0, 72, 72), kit::kBlossom.WithAlpha(0.4f));
  list.listState = kit::Label(notice, "Label", "", at::Bottom(0, 112), kit::kNote.Centred().Top());
  // `design` is copied, as the caller's temporary is gone by the time rows are made.
  list.rowTemplate = [&list, design](const RecordList::Row& row, int position) {
    BuildRow(list, design, row, position);
  };
}

}  // namespace

std::string CharactersOf(const ScenarioFields& scenario) {
  if (!Trim(scenario.targetChara).empty()) return scenario.targetChara;
  const std::vector<std::string> scripts = scenario.Scripts();
  std::vector<std::string> names;
  // The names come in the order of the residents' table, each once, however often the scripts
  // mention them.
  for (const kit::Resident& resident : kit::kResidents) {
    // Scripts name the cast in English: "[Ren 私服 正面 中 笑]" and "【Ren】".
    const std::string name = resident.name.en;
    // The character after the name keeps a longer name from matching: "[Ren " is found in "[Ren 私服
    // 正面]" but not in "[Rena 私服]".
    const auto appears = [&](const std::string& script) {
      return Contains(script, "[" + name + " ") || Contains(script, "[" + name + "]") ||
             Contains(script, "【" + name + "】");
    };
    if (std::ranges::any_of(scripts, appears)) names.push_back(resident.name.Now());
  }
  return Join(names, Config::languageType == Config::kJapanese ? "、" : ", ");
}

void BuildStoryList(Object& screen) {
  BuildList(screen.Add<CreateStoryList>(), {word::stories, "backdrop/library", "storyListObject_", ScenarioColumns()});
}

void BuildEventList(Object& screen) {
  // `static_dirname` is a reference to `RecordOwners::event`, so its address is that of the shared
  // string.
  BuildList(screen.Add<CreateEventList>(), {word::events,
                                            "backdrop/lake_night",
                                            "eventListObject_",
                                            {kManagementId, {"text_name", word::name, 600}},
                                            kIndexScreen,
                                            SubList{"button_route", word::routes, &CreateEventRoot_List::static_dirname,
                                                    &RecordOwners::eventName, kRoutes.listScreen}});
}

void BuildRouteList(Object& screen) {
  BuildList(screen.Add<CreateEventRoot_List>(),
            {Of(word::routes, kRoutesOf, RecordOwners::eventName),
             "backdrop/lake_evening",
             "eventroot_ListObject_",
             {kManagementId, kType, {"text_name", word::title, 420}},
             kEvents.listScreen,
             SubList{"button_scenario", word::scenarios, &CreateEventRoot_Scenario_List::static_dirname,
                     &RecordOwners::routeName, kRouteScenarios.listScreen}});
}

// Opening a route's scenarios writes only the route's entry and name, so the way back leads to the
// routes of the same event.
void BuildRouteScenarioList(Object& screen) {
  BuildList(screen.Add<CreateEventRoot_Scenario_List>(),
            {Of(word::scenarios, kScenariosOf, RecordOwners::routeName), "backdrop/library_evening", "storyListObject_",
             ScenarioColumns(), kRoutes.listScreen});
}

void BuildItemList(Object& screen) {
  BuildList(screen.Add<CreateItemList>(),
            {word::items,
             "backdrop/workshop",
             "itemListObject_",
             {kManagementId, kType, {"text_name", word::name, 500}, {"text_effect", word::effect, 160}}});
}

void BuildShopList(Object& screen) {
  BuildList(screen.Add<CreateShopList>(),
            {word::shop,
             "backdrop/station",
             "shopListObject_",
             {kManagementId, kType, {"text_name", word::name, 500}, {"text_price", word::price, 160}}});
}

void BuildCommentList(Object& screen) {
  BuildList(screen.Add<CommentDataList>(),
            {word::comments,
             "backdrop/room",
             "commentListObject_",
             {kManagementId, {"text_ja", word::japanese, 400}, {"text_en", word::english, 400}}});
}

}  // namespace orchard::tools
