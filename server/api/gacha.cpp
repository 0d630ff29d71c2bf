// Box gachas: every prize is in the box once.
#include "server/api/records.h"
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

// Works on a copy of the box and keeps its order: with a, b and c in the box and b drawn, a and c
// are left.
std::vector<std::string> PrizesLeft(const Account& account, const Gacha& gacha) {
  const std::set<std::string> drawn = ValueOf(account.prizes, gacha.id);
  std::vector<std::string> left = gacha.prizes;
  std::erase_if(left, [&](const std::string& prize) { return drawn.contains(prize); });
  return left;
}

// The count of prizes owned is the box less what is left: 10 prizes with 7 left give 3. What is
// left is a subset of the box, so the unsigned subtraction cannot wrap.
Json GachaRecord(const Call& call, const Gacha& gacha) {
  return {{"gachaID", gacha.id},
          {"name", call.Say(gacha.name)},
          {"description", call.Say(gacha.description)},
          {"characterIDs", gacha.characters},
          {"usePaidPoint", gacha.gems},
          {"imagePath", gacha.picture},
          {"itemCount", gacha.prizes.size()},
          {"haveItemCount", gacha.prizes.size() - PrizesLeft(call.account, gacha).size()}};
}

}  // namespace

Json GachaGet(Call& call) {
  return {{"gachas", ListOf(call.catalogue.gachas, [&](const Gacha& gacha) { return GachaRecord(call, gacha); })}};
}

Json GachaDetail(Call& call) {
  const Gacha& gacha = call.Named("gachaID", call.catalogue.gachas);
  const std::set<std::string> drawn = ValueOf(call.account.prizes, gacha.id);
  const auto describe = [&](const std::string& prize) {
    const Gift& gift = Get(call.catalogue.presents, prize);
    return Merged(GiftRecord(call, gift), {{"itemDetailID", gacha.id + "/" + prize},
                                           {"presentID", prize},
                                           {"imagePath", gift.picture},
                                           {"have", drawn.contains(prize)}});
  };
  // Here "gachas" holds a single object, whereas `GachaGet` sends an array under the same key.
  return {{"gachas", Merged(GachaRecord(call, gacha), {{"items", ListOf(gacha.prizes, describe)}})}};
}

Json GachaPlay(Call& call) {
  const Gacha& gacha = call.Named("gachaID", call.catalogue.gachas);
  const bool all = call.Flag("all");
  std::vector<std::string> won = PrizesLeft(call.account, gacha);
  // Must precede the resize below, which would otherwise grow an empty list to one nameless prize.
  if (won.empty()) throw Refusal(Status::Conflict, "the box is empty");
  std::ranges::shuffle(won, call.random);
  // Cutting the shuffled list to its first entry is what makes a single draw random.
  if (!all) won.resize(1);
  // The price is per prize: at 5 gems with 3 prizes left, drawing all costs 15.
  SpendGems(call.account, gacha.gems * static_cast<int>(won.size()));

  const Json presents = ListOf(won, [&](const std::string& prize) {
    // Recording the prize as drawn keeps `PrizesLeft` from offering it again; the first draw from
    // a box also creates its set.
    call.account.prizes[gacha.id].insert(prize);
    return SentPresentRecord(call, {.id = SendPresent(call, prize), .gift = prize, .sentAt = call.now});
  });
  return {{"gachaID", gacha.id}, {"afterPaidPoint", call.account.gems}, {"present", presents}};
}

}  // namespace orchard::server
