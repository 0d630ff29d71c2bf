/*
 * Holds the one definition of each shared object that the header only declares extern.
 */
#include "core/qarv_main_system.h"

namespace orchard::QARVMainSystem {

std::vector<PurchaseProduct> purchaseProducts;
ScenarioFinish_Post scenarioFinish_Post;
SideStoryFinish_Post sideStoryFinish_Post;
EventScenarioEnd_Post eventScenarioEnd_Post;
std::vector<std::optional<MyData>> mydata;

}  // namespace orchard::QARVMainSystem
