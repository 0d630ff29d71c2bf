#include "tools/lists/list_layouts.h"

#include "engine/scene/screens.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/lists/lists.h"

namespace orchard::tools {
namespace {

constexpr Caption kNew{"新規作成", "New", "Neu", "Nouveau"};
constexpr Caption kTarget{"対象キャラ", "Character", "Figur", "Personnage"};

// The list of what a record owns.
struct SubList {
  const char* button;
  Caption words;
  std::string* owner;
  const char* screen;
};

struct ListDesign {
  Caption title;
  const char* backdrop;
  const char* rowPrefix;
  std::vector<Column> columns;
  const char* backScreen = kIndexScreen;
  std::optional<SubList> subList;
};

const Column kManagementId{"text_managementID", word::managementId, 220};
const Column kType{"text_type", word::type, 120};

std::vector<Column> ScenarioColumns() {
  return {kManagementId,
          {"text_title", word::title, 400},
          {"text_targetChara", kTarget, 160},
          {"text_stage", word::stage, 120},
          {"text_storyNo", word::storyNo, 120}};
}

void BuildRow(RecordList& list, const ListDesign& design, const RecordList::Row& row, int position) {
  Object& line = TableRow(*list.contentObj, design.rowPrefix + std::to_string(position));
  for (size_t i = 0; i < design.columns.size(); ++i) TableCell(line, design.columns, i, row.cells[i]);
  if (const auto sub = design.subList) {
    const auto open = [sub, entry = row.entry] {
      *sub->owner = entry;
      screens::Load(sub->screen);
    };
    SideButton(line, sub->button, "list", sub->words, open, at::MiddleRight(140, 190, kControlHeight));
  }
  RoundButton(line, "button_hensyu", "edit", [&list, row] { list.Edit(row); }, at::MiddleRight(68, 60, 60));
  RoundButton(
      line, "button_delete", "delete", [&list, entry = row.entry] { list.Delete(entry); }, at::MiddleRight(8, 60, 60),
      kit::kBlossom);
}

void BuildList(RecordList& list, const ListDesign& design) {
  const ToolPageParts page = ToolPage(list.Owner(), design.title, design.backdrop, Opens(design.backScreen));
  MainButton(page.actions, "New", "add", kNew, [&list] { list.EditNew(); });
  list.contentObj = Table(page.room, design.columns, std::nullopt);
  Object& notice = page.room.AddChild("ListState", at::Centre(0, -20, 960, 200));
  list.listIcon = kit::Icon(notice, "Icon", "local_florist", at::TopCentre(0, 72, 72), kit::kBlossom.WithAlpha(0.4f));
  list.listState = kit::Label(notice, "Label", "", at::Bottom(0, 112), kit::kNote.Centred().Top());
  list.rowTemplate = [&list, design](const RecordList::Row& row, int position) {
    BuildRow(list, design, row, position);
  };
}

}  // namespace

void BuildStoryList(Object& screen) {
  BuildList(screen.Add<CreateStoryList>(), {word::stories, "backdrop/library", "storyListObject_", ScenarioColumns()});
}

void BuildEventList(Object& screen) {
  BuildList(screen.Add<CreateEventList>(),
            {word::events,
             "backdrop/lake_night",
             "eventListObject_",
             {kManagementId, {"text_name", word::name, 600}},
             kIndexScreen,
             SubList{"button_route", word::routes, &CreateEventRoot_List::static_dirname, kRoutes.listScreen}});
}

void BuildRouteList(Object& screen) {
  BuildList(screen.Add<CreateEventRoot_List>(),
            {word::routes,
             "backdrop/lake_evening",
             "eventroot_ListObject_",
             {kManagementId, kType, {"text_name", word::title, 480}},
             kEvents.listScreen,
             SubList{"button_scenario", word::scenarios, &CreateEventRoot_Scenario_List::static_dirname,
                     kRouteScenarios.listScreen}});
}

void BuildRouteScenarioList(Object& screen) {
  BuildList(screen.Add<CreateEventRoot_Scenario_List>(),
            {word::scenarios, "backdrop/library_evening", "storyListObject_", ScenarioColumns(), kRoutes.listScreen});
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
