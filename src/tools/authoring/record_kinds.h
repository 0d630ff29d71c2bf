// The kinds of record that the authoring server keeps: their files, endpoints and screens.
#pragma once

#include <string>

namespace orchard::tools {

// The list entries of the event and the route whose records are being worked on. Nothing clears them.
struct RecordOwners {
  static inline std::string event;
  static inline std::string route;
  // What the lists of routes and of scenarios call their owners.
  static inline std::string eventName;
  static inline std::string routeName;
};

struct RecordKind {
  enum class Owner { kNone, kEvent, kRoute };

  std::string FileOf(const std::string& id) const { return prefix + id + ".json"; }

  const char* prefix;
  const char* contentType;
  const char* list;
  const char* read;
  const char* remove;
  const char* newNumber;
  const char* upload;
  const char* listScreen;
  const char* editorScreen;
  Owner owner = Owner::kNone;
};

inline constexpr RecordKind kStories{.prefix = "ScenarioDataRegistration_",
                                     .contentType = "scenario/json",
                                     .list = "GetScenarioList",
                                     .read = "GetScenarioData",
                                     .remove = "DeleteScenarioData",
                                     .newNumber = "NewScenarioDataRegistrationCount",
                                     .upload = "upload",
                                     .listScreen = "StoryList",
                                     .editorScreen = "StoryManager"};

inline constexpr RecordKind kEvents{.prefix = "EventRegistration_",
                                    .contentType = "EventRegistration/json",
                                    .list = "GetEventRegistrationList",
                                    .read = "GetEventRegistrationData",
                                    .remove = "DeleteEventRegistrationData",
                                    .newNumber = "NewEventRegistrationCount",
                                    .upload = "UpLoadEventRegistration",
                                    .listScreen = "EventList",
                                    .editorScreen = "EventManager"};

inline constexpr RecordKind kRoutes{.prefix = "EventRoute_Registration_",
                                    .contentType = "EventRoute_Registration/json",
                                    .list = "GetEventRoute_RegistrationList",
                                    .read = "GetEventRoute_RegistrationData",
                                    .remove = "DeleteEventRoute_RegistrationData",
                                    .newNumber = "NewEventRoute_RegistrationCount",
                                    .upload = "UpLoadEventRoute_Registration",
                                    .listScreen = "EventRoute_List",
                                    .editorScreen = "EventRoute_Manager",
                                    .owner = RecordKind::Owner::kEvent};

inline constexpr RecordKind kRouteScenarios{.prefix = "EventRoute_Scenario_Registration_",
                                            .contentType = "EventRoute_Scenario_Registration/json",
                                            .list = "GetEventRoute_Scenario_RegistrationList",
                                            .read = "GetEventRoute_Scenario_RegistrationData",
                                            .remove = "DeleteEventRoute_Scenario_RegistrationData",
                                            .newNumber = "NewEventRoute_Scenario_RegistrationCount",
                                            .upload = "UpLoadEventRoute_Scenario_Registration",
                                            .listScreen = "EventRoute_Scenario_List",
                                            .editorScreen = "EventRoute_Scenario_Manager",
                                            .owner = RecordKind::Owner::kRoute};

inline constexpr RecordKind kItems{.prefix = "ItemRegistration_",
                                   .contentType = "ItemRegistration/json",
                                   .list = "GetItemRegistrationList",
                                   .read = "GetItemRegistrationData",
                                   .remove = "DeleteItemRegistrationData",
                                   .newNumber = "NewItemRegistrationCount",
                                   .upload = "UpLoadItemRegistration",
                                   .listScreen = "ItemList",
                                   .editorScreen = "ItemManager"};

inline constexpr RecordKind kShopEntries{.prefix = "ShopRegistration_",
                                         .contentType = "ShopRegistration/json",
                                         .list = "GetShopRegistrationList",
                                         .read = "GetShopRegistrationData",
                                         .remove = "DeleteShopRegistrationData",
                                         .newNumber = "NewShopRegistrationCount",
                                         .upload = "UpLoadShopRegistration",
                                         .listScreen = "ShopList",
                                         .editorScreen = "ShopManager"};

inline constexpr RecordKind kComments{.prefix = "CommentRegistration_",
                                      .contentType = "CommentRegistration/json",
                                      .list = "GetCommentRegistrationList",
                                      .read = "GetCommentRegistrationData",
                                      .remove = "DeleteCommentRegistrationData",
                                      .newNumber = "NewCommentRegistrationCount",
                                      .upload = "UpLoadCommentRegistration",
                                      .listScreen = "CommentList",
                                      .editorScreen = "CommentManager"};

// A few numbered files, which are neither listed nor deleted.
inline constexpr RecordKind kStills{.prefix = "StillRegistration_",
                                    .contentType = "StillRegistration/json",
                                    .read = "GetStillRegistrationData",
                                    .upload = "UpLoadStillRegistration"};

}  // namespace orchard::tools
