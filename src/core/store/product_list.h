// Turns the server's store items into the products of the phone's store.
#pragma once

#include "core/records/economy.h"

namespace orchard::QARVMainSystem {

// Rebuilds `purchaseProducts` and `isIAPSale`, then runs `InitIAP`.
void SetUpProductList(const StoreItemGet& answer);
// Hands `purchaseProducts` to the store listener and starts its initialisation.
void InitIAP();

}  // namespace orchard::QARVMainSystem
