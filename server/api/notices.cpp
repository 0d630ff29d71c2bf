// Notices and banners. The device filters nothing, so only what is due is sent.
#include "server/api/handlers.h"
#include "server/rules/reading.h"

namespace orchard::server {
namespace {

Json NoticeRecord(const Notice& notice) {
  return {{"id", notice.id},
          {"category", notice.category},
          {"enable", 1},
          {"forceView", notice.forced ? 1 : 0},
          {"imagePath", notice.picture}};
}

}  // namespace

Json InfoGet(Call& call) {
  // Counted from the account's first day, so that the news is fresh for every player and keeps its date.
  const Time firstDay = call.account.createdAt / kDay * kDay;
  // An empty result stands for a notice that is not due here. A notice with lastsHours of 0
  // belongs to this list, and one with a positive value to LimitInfoGet.
  const auto describe = [&](const Notice& notice) -> Json {
    // With a first day of 10 May and daysAgo of 2, the notice is dated the start of 8 May,
    // whatever the hour the account was made.
    const Time opens = firstDay - notice.daysAgo * kDay;
    if (notice.lastsHours > 0 || opens > call.now || !IsUnlocked(call, notice.unlock)) return {};
    return Merged(NoticeRecord(notice), {{"infoTitle", call.Say(notice.title)},
                                         {"infoData", call.Say(notice.body)},
                                         {"infoOpenDate", FormatTime(opens)}});
  };
  return {{"info", ListOf(call.catalogue.notices, describe)}};
}

Json LimitInfoGet(Call& call) {
  const auto describe = [&](const Notice& notice) -> Json {
    // Unlike the dates in InfoGet, this counts from the exact moment the account was created: made
    // at 15:00 on 10 May, a notice of 48 hours closes at 15:00 on 12 May.
    const Time closes = call.account.createdAt + notice.lastsHours * kHour;
    if (notice.lastsHours == 0 || closes < call.now || !IsUnlocked(call, notice.unlock)) return {};
    return Merged(NoticeRecord(notice), {{"title", call.Say(notice.title)},
                                         {"data", call.Say(notice.body)},
                                         {"limitTime", notice.lastsHours},
                                         {"closeDate", FormatTime(closes)}});
  };
  return {{"limitInfo", ListOf(call.catalogue.notices, describe)}};
}

Json BannerGet(Call& call) {
  // No date or unlock is tested here, unlike for notices. The url travels as the only element of
  // itemIDs, and an empty url gives an empty array.
  const auto describe = [&](const Banner& banner) -> Json {
    return {{"bannerID", banner.id},
            {"imagePath", banner.picture},
            {"description", call.Say(banner.description)},
            {"enable", 1},
            {"characterIDs", banner.characters},
            {"sceneCategoty", banner.key},  // spelled so on the wire
            {"itemIDs", banner.url.empty() ? Json::array() : Json::array({banner.url})}};
  };
  return {{"banners", ListOf(call.catalogue.banners, describe)}};
}

}  // namespace orchard::server
