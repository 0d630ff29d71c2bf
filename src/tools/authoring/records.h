// The records of events, routes, items, shop entries, comments and stills.
#pragma once

#include "tools/authoring/scenario_records.h"

namespace orchard::tools {

struct EventRoot_RegistrationData {
  MaybeText id, management_id;
  int type = 0;
  MaybeText titleName;
  int root01_needPoint = 0, root02_needPoint = 0, root03_needPoint = 0;
  MaybeText root01_rootid, root02_rootid, root03_rootid;
  MaybeText clear_Result;
  std::optional<EventRoot_ScenarioList> eventRoot_Scenario_List = EventRoot_ScenarioList{};
  ORCHARD_RECORD(id, management_id, type, titleName, root01_needPoint, root02_needPoint, root03_needPoint,
                 root01_rootid, root02_rootid, root03_rootid, clear_Result, eventRoot_Scenario_List)
};

using EventRoot_RegistrationDataList = DataList<EventRoot_RegistrationData>;

struct EventRegistrationData {
  MaybeText id, management_id, eventName;
  std::optional<EventRoot_RegistrationDataList> eventRoot_RegistrationDataList;
  ORCHARD_RECORD(id, management_id, eventName, eventRoot_RegistrationDataList)
};

struct ItemRegistrationData {
  MaybeText id, management_id;
  int type = 0;
  MaybeText itemName, setsumei;
  int effect = 0;
  MaybeText ImageURL;
  ORCHARD_RECORD(id, management_id, type, itemName, setsumei, effect, ImageURL)
};

struct ShopRegistrationData {
  MaybeText id, management_id;
  int type = 0;
  MaybeText itemName, item_management_id;
  int item_num = 0;
  MaybeText setsumei;
  int price = 0, price_free = 0;
  MaybeText ImageURL;
  ORCHARD_RECORD(id, management_id, type, itemName, item_management_id, item_num, setsumei, price, price_free, ImageURL)
};

struct CommentData {
  MaybeText id, management_id, text_ja, text_en, text_fr, text_de;
  ORCHARD_RECORD(id, management_id, text_ja, text_en, text_fr, text_de)
};

struct StillData {
  MaybeText stillFileName;
  int openType = 0;
  MaybeText defaultThumnail, closeThumnail, openThumnail;
  ORCHARD_RECORD(stillFileName, openType, defaultThumnail, closeThumnail, openThumnail)
};

using StillRegistrationData = DataList<StillData>;

}  // namespace orchard::tools
