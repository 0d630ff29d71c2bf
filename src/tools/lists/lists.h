// The seven lists, and what each shows of a record.
#pragma once

#include "tools/editors/editors.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/lists/record_list.h"
#include "tools/scenarios/scenario_editors.h"

namespace orchard::tools {

// The record's own character where it names one, else the residents whom its texts bring on stage or let speak.
std::string CharactersOf(const ScenarioFields& scenario);

template <typename Editor>
class ScenarioListOf : public ListOf<Editor> {
  std::vector<std::string> Cells(const Editor::Record& scenario) const override {
    return {scenario.management_id, scenario.title, CharactersOf(scenario), std::to_string(scenario.stage),
            std::to_string(scenario.storyNo)};
  }
};

using CreateStoryList = ScenarioListOf<CreateStoryManager>;

class CreateEventList : public ListOf<CreateEventManager> {
  std::vector<std::string> Cells(const Record& event) const override { return {event.management_id, event.eventName}; }
};

class CreateEventRoot_List : public ListOf<CreateEventRoot_Manager> {
 public:
  // The entry of the event whose routes are listed.
  static inline std::string& static_dirname = RecordOwners::event;

 private:
  std::vector<std::string> Cells(const Record& route) const override {
    return {route.management_id, TypeName(word::routeTypes, route.type), route.titleName};
  }
};

class CreateEventRoot_Scenario_List : public ScenarioListOf<CreateEventRoot_Scenario_Manager> {
 public:
  // The entry of the route whose scenarios are listed.
  static inline std::string& static_dirname = RecordOwners::route;
};

class CreateItemList : public ListOf<ItemManager> {
  std::vector<std::string> Cells(const Record& item) const override {
    return {item.management_id, TypeName(word::goodsTypes, item.type), item.itemName, std::to_string(item.effect)};
  }
};

class CreateShopList : public ListOf<CreateShopManager> {
  std::vector<std::string> Cells(const Record& entry) const override {
    return {entry.management_id, TypeName(word::goodsTypes, entry.type), entry.itemName, std::to_string(entry.price)};
  }
};

class CommentDataList : public ListOf<CommentDataCreateManager> {
  std::vector<std::string> Cells(const Record& comment) const override {
    return {comment.management_id, comment.text_ja, comment.text_en};
  }
};

}  // namespace orchard::tools
