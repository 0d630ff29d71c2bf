/*
 * Plays the part of a purchase service, with a JSON ledger in the preferences folder as its
 * memory. An accepted purchase is written to the ledger, delivered to the listener and later
 * marked by Confirm; whatever is still unconfirmed is delivered again by the next Initialize.
 * Initialize has to come first, because it sets the listener that receives the answers and loads
 * the products that Buy looks up.
 */
#include "platform/local/local_store.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/record.h"
#include "engine/storage/resources.h"
#include "platform/local/sheet.h"

namespace orchard::platform {
namespace {

struct Transaction {
  std::string id;
  std::string productID;
  bool lasting = false;
  bool confirmed = false;
  ORCHARD_RECORD(id, productID, lasting, confirmed)
};

using Ledger = std::vector<Transaction>;

std::string LedgerFile() { return folders::Preferences() + "/local-store.json"; }

// A missing file and an unreadable one both give an empty ledger.
Ledger ReadLedger() { return ReadRecord<Ledger>(files::Read(LedgerFile()).value_or("[]")).value_or(Ledger()); }

bool WriteLedger(const Ledger& ledger) { return files::Write(LedgerFile(), WriteRecord(ledger)); }

Product Describe(const ProductDefinition& definition, const Json& offers, const std::string& language) {
  const Json& offer = offers["products"][definition.id];
  const Json& market = offer[language];
  // An offer without an object for this language makes the product unavailable, and Buy then
  // refuses it. A title "Gems" with the application "Demo" becomes "Gems (Demo)".
  return {.definition = definition,
          .available = market.IsObject(),
          .title = market["title"].AsText() + " (" + offers["application"].AsText() + ")",
          .description = market["description"].AsText(),
          .priceText = market["priceText"].AsText(),
          .price = market["price"].AsDouble(),
          .currency = market["currency"].AsText()};
}

}  // namespace

int LocalStore::UnconfirmedCount() const {
  return static_cast<int>(std::ranges::count(ReadLedger(), false, &Transaction::confirmed));
}

void LocalStore::Initialize(std::vector<ProductDefinition> catalogue, std::string language, StoreListener& listener) {
  listener_ = &listener;
  // The catalogue and language are captured by copy, because the work runs after this call has
  // returned.
  Later([=, this] {
    if (catalogue.empty() || failInitialization || !reachable) return listener_->OnInitializeFailed();
    const Json offers = Json::Parse(resources::Text("config/store_offers").value_or("")).value_or(Json());
    products_.clear();
    for (const ProductDefinition& definition : catalogue) products_.push_back(Describe(definition, offers, language));
    listener_->OnInitialized();
    // Deliveries follow OnInitialized and need products_ filled. The loop walks its own copy of
    // the ledger, so a listener may call Confirm, which rewrites the file, from within
    // ProcessPurchase.
    for (const Transaction& transaction : ReadLedger()) {
      if (!transaction.confirmed) Deliver(transaction.productID, transaction.id);
    }
  });
}

const Product* LocalStore::FindProduct(const std::string& id) const {
  const auto found = std::ranges::find_if(products_, [&](const Product& each) { return each.definition.id == id; });
  return found == products_.end() ? nullptr : &*found;
}

void LocalStore::Buy(const std::string& id, const std::string& /*payload*/) {
  // A copy, since products_ may be rebuilt before the sheet is answered. An unknown id becomes a
  // product that is not available.
  const Product product = FindProduct(id) ? *FindProduct(id) : Product{{id}};
  // Consumables do not count as owned, so they can be bought repeatedly.
  const bool owned =
      std::ranges::any_of(ReadLedger(), [&](const auto& each) { return each.lasting && each.productID == id; });
  // The first reason that applies wins. If the product is available and not owned, failPurchases
  // decides, and when that is empty the sheet is shown.
  const auto refusal = !product.available ? PurchaseFailure::kProductUnavailable
                       : owned            ? PurchaseFailure::kDuplicateTransaction
                                          : failPurchases;
  if (refusal) return Later([=, this] { listener_->OnPurchaseFailed(product, *refusal); });
  ShowSheet({Sheet::Kind::kPurchase, product.title + "\n" + product.priceText, "", [=, this](bool accepted) {
               accepted ? Charge(product) : listener_->OnPurchaseFailed(product, PurchaseFailure::kUserCancelled);
             }});
}

void LocalStore::Charge(const Product& product) {
  Ledger ledger = ReadLedger();
  ledger.push_back({random::Guid(), product.definition.id, product.definition.type == ProductType::kNonConsumable});
  // Written before delivery, so that a purchase survives the process ending before it is
  // confirmed. If the write fails, nothing is delivered.
  if (!WriteLedger(ledger)) return listener_->OnPurchaseFailed(product, PurchaseFailure::kPaymentDeclined);
  Deliver(product.definition.id, ledger.back().id);
}

void LocalStore::Deliver(const std::string& productID, const std::string& transactionID) {
  // A product outside the catalogue is passed over, but its ledger entry stays for a later start
  // that lists it.
  if (!FindProduct(productID)) return;
  Product delivered = *FindProduct(productID);
  delivered.transactionID = transactionID;
  delivered.receipt = "receipt-" + transactionID;
  listener_->ProcessPurchase(delivered);
}

void LocalStore::Confirm(const Product& delivered) {
  Ledger ledger = ReadLedger();
  for (Transaction& transaction : ledger) transaction.confirmed |= transaction.id == delivered.transactionID;
  // A confirmed consumable is finished and leaves the ledger. A confirmed non-consumable stays,
  // because the ownership check in Buy and Restore both look for it.
  std::erase_if(ledger, [](const Transaction& each) { return each.confirmed && !each.lasting; });
  WriteLedger(ledger);
}

void LocalStore::Restore(std::function<void()> finished) {
  Later([this, finished = std::move(finished)] {
    for (const Transaction& transaction : ReadLedger()) {
      if (transaction.lasting) Deliver(transaction.productID, transaction.id);
    }
    finished();
  });
}

}  // namespace orchard::platform
