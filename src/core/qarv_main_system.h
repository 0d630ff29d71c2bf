// The game's shared state. Screens hold no links to each other; they hand work over through these fields.
#pragma once

#include <array>

#include "core/answers.h"
#include "core/counters.h"
#include "core/input_pause.h"

namespace orchard {

class Purchaser;
class StoreIAP;

namespace QARVMainSystem {

inline constexpr const char* appVersion = "1.0.0";

inline std::string userToken;
inline std::string deviceID;

inline Handle<StoreIAP> purchaseStore;
inline Handle<Purchaser> purchaser;
extern std::vector<PurchaseProduct> purchaseProducts;

// Filled while a scenario is converted and played; sent by the stop-over hub.
extern ScenarioFinish_Post scenarioFinish_Post;
extern SideStoryFinish_Post sideStoryFinish_Post;
extern EventScenarioEnd_Post eventScenarioEnd_Post;

// An index into `characterGet->characters`. Launch makes it 0 until a character is chosen.
inline int selectCharaNumber = 1;
extern std::vector<std::optional<MyData>> mydata;
// The event scenario that the point gates unlock.
inline std::string nextScenarioID;
// The item and the character that a banner or a notice opens.
inline MaybeText bannerJumpID;
inline MaybeText bannerJumpCharaID;
inline constexpr std::array<std::array<const char*, 2>, 6> cmVoiceArray{{{"ID1_com001", "ID1_com002"},
                                                                         {"ID2_com001", "ID2_com002"},
                                                                         {"ID3_com001", "ID3_com002"},
                                                                         {"ID4_com001", "ID4_com002"},
                                                                         {"ID5_com001", "ID5_com002"},
                                                                         {"ID6_com001", "ID6_com002"}}};

// What is being played.
inline bool isPrologue = false;  // the first-run flow, during which header and footer stay hidden
inline bool isSideStoryPlay = false;
inline bool isEventStoryPlay = false;
inline bool isEventEndRouteSelect = false;  // the joined route has reached its ending choice
inline bool isEventEndRouteClear = false;

// Pop-ups that are due. The screen that shows one clears its flag.
inline bool isShowAffectionPOP = false;
inline int beforeAffection = 0;
inline int nowAffection = 0;
inline bool isEndPOPShow = false;
inline bool isShowMentalTips = false;
inline bool isShowInsentiveAvailable = false;
inline bool isStressCheckPromotion = false;
inline bool isReviewDisplay = false;

// The store.
inline bool isIAPSale = false;
inline bool isIAPInitialize = false;
inline bool isIAPInitializeFailed = false;

// Start-up.
inline bool isUpdate = false;             // a newer version is required
inline bool isInitialDataLoaded = false;  // the loading sequence's first pass has run
inline bool isTopToMyPageFirst = true;

}  // namespace QARVMainSystem
}  // namespace orchard
