/*
 * Reads and writes one account's presents as rows of the `presents` table, found by the account's
 * id and the present's own. The id is taken from the account at each call, and nothing is cached,
 * so every call goes to the database.
 */
#include "server/accounts/present_box.h"

#include <string>

namespace orchard::server {
namespace {

Present Decode(const Database::Row& row) {
  // Reads the columns by position, so both queries below must select them in this order.
  return {.id = std::stoi(row[0]), .gift = row[1], .sentAt = std::stoll(row[2]), .receivedAt = std::stoll(row[3])};
}

}  // namespace

void PresentBox::Put(const Present& present) const {
  database_->Run("INSERT OR REPLACE INTO presents VALUES (?, ?, ?, ?, ?)",
                 {account_->id, present.id, present.gift, present.sentAt, present.receivedAt});
}

std::optional<Present> PresentBox::Find(int id) const {
  const Database::Row row = database_->Run(
      "SELECT id, gift, sent_at, received_at FROM presents WHERE account = ? AND id = ?", {account_->id, id});
  if (row.empty()) return std::nullopt;
  return Decode(row);
}

std::vector<Present> PresentBox::All() const {
  std::vector<Present> presents;
  for (const Database::Row& row : database_->Rows(
           "SELECT id, gift, sent_at, received_at FROM presents WHERE account = ? ORDER BY id", {account_->id})) {
    presents.push_back(Decode(row));
  }
  return presents;
}

// At time 500, a present received at 500 goes and one received at 501 stays.
void PresentBox::ForgetReceivedUntil(Time time) const {
  // A waiting present has no time of receipt, 0.
  database_->Run("DELETE FROM presents WHERE account = ? AND received_at BETWEEN 1 AND ?", {account_->id, time});
}

}  // namespace orchard::server
