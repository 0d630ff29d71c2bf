// What reading unlocks: stills, tips and voices.
#include <set>

#include "server/api/records.h"
#include "server/rules/reading.h"

namespace orchard::server {
namespace {

// Null when nothing has to be read; otherwise the last scenario of the stage, the one that
// completes it. Relies on the catalogue naming a story and stage that exist, with at least one
// scenario.
Json UnlockingScenario(const Catalogue& catalogue, const Unlock& unlock) {
  if (unlock.story.empty()) return {};
  return catalogue.LocateStory(unlock.story).story->FindStage(unlock.stage)->scenarios.back().id;
}

Json VoiceRecord(const Call& call, const Voice& voice) {
  return {{"voiceID", voice.id},
          {"charaID", voice.character},
          {"category", "home"},
          {"conditonScenairoID", UnlockingScenario(call.catalogue, voice.unlock)},  // both spelled so on the wire
          {"conditonText", call.Say(voice.condition)},
          {"description", call.Say(voice.description)},
          {"text", call.Say(voice.comment)},
          {"comment", call.Say(voice.comment)},
          {"commentImage", voice.picture},
          {"voiceFile", voice.file}};
}

// The player's own clock, as sent in the request, decides the hour and the birthday, not the
// server's.
Time LocalTime(const Call& call) {
  const std::optional<Time> local = ParseTime(call.Field("localTime"));
  if (!local) throw Malformed("localTime");
  return *local;
}

// Adding a day before the second remainder keeps times before the epoch in range: one hour before
// it gives -1, then 23, not a negative hour.
int HourOf(Time local) { return static_cast<int>((local % kDay + kDay) % kDay / kHour); }

// Month and day, "MM-DD", of a time or of a date written "YYYY-MM-DD".
std::string MonthDay(const std::string& date) { return date.size() >= 10 ? date.substr(5, 5) : std::string(); }

// 2024 and 2000 are leap years, 1900 and 2023 are not.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// A birthday on the 29th of February is kept on the 28th in the years without one.
bool IsBirthday(const std::string& birthday, Time local) {
  const std::string today = FormatTime(local);
  const std::string day = MonthDay(birthday);
  if (day.empty()) return false;
  // In 2023 such a birthday falls on "02-28"; in 2024 this line is passed over and only "02-29"
  // matches below.
  if (day == "02-29" && !IsLeapYear(std::stoi(today.substr(0, 4)))) return MonthDay(today) == "02-28";
  return MonthDay(today) == day;
}

// A span such as 18 to 5 runs over midnight.
bool IsSaidAt(const Voice& voice, int hour) {
  const bool begun = hour >= voice.fromHour;
  const bool over = hour >= voice.untilHour;
  // From 9 until 17, hour 17 is already over. From 18 until 5, hour 23 has begun and hour 3 is not
  // over, so both pass, while 12 fails both tests. Equal hours take the second branch too and mean
  // the whole day.
  return voice.fromHour < voice.untilHour ? begun && !over : begun || !over;
}

}  // namespace

Json StillGet(Call& call) {
  const auto describe = [&](const Still& still) {
    // Locked stills are described as well, told apart by "enable", whereas MentalTipsGet gives
    // null for a locked tip.
    return Merged(StillRecord(call, still), {{"storyID", still.unlock.story},
                                             {"characterIDs", still.characters},
                                             {"conditionScenarioID", UnlockingScenario(call.catalogue, still.unlock)},
                                             {"conditionRoute", 1},
                                             {"enable", IsUnlocked(call, still.unlock)}});
  };
  return {{"stills", ListOf(call.catalogue.stills, describe)}};
}

Json MentalTipsGet(Call& call) {
  const auto describe = [&](const Tip& tip) { return IsUnlocked(call, tip.unlock) ? TipRecord(call, tip) : Json(); };
  return {{"tips", ListOf(call.catalogue.tips, describe)}};
}

// On the player's birthday a resident who has a wish for it says only that.
Json HomeVoiceGet(Call& call) {
  const Time local = LocalTime(call);
  const int hour = HourOf(local);
  // Gathered before any voice is described, because a resident's ordinary voices may come before
  // the wish in the catalogue and must be held back too.
  std::set<std::string> wishing;
  if (IsBirthday(call.account.birthday, local)) {
    for (const Voice& voice : call.catalogue.voices) {
      if (voice.birthday) wishing.insert(voice.character);
    }
  }
  const auto describe = [&](const Voice& voice) {
    // A wish is said at any hour and without a check of its unlock; residents without one keep to
    // their usual hours and unlocks.
    const bool said = wishing.contains(voice.character)
                          ? voice.birthday
                          : !voice.birthday && IsSaidAt(voice, hour) && IsUnlocked(call, voice.unlock);
    return said ? VoiceRecord(call, voice) : Json();
  };
  return {{"voices", ListOf(call.catalogue.voices, describe)}};
}

// The birthday wishes are kept for the day itself.
Json AlbumVoiceGet(Call& call) {
  const auto describe = [&](const Voice& voice) {
    if (voice.birthday) return Json();
    return Merged(VoiceRecord(call, voice), {{"have", IsUnlocked(call, voice.unlock)},
                                             {"listened", call.account.heardVoices.contains(voice.id)}});
  };
  return {{"voices", ListOf(call.catalogue.voices, describe)}};
}

Json AlbumVoiceListen(Call& call) {
  const Voice& voice = call.Named("voiceID", call.catalogue.voices);
  // Checked before the voice is marked, so that AlbumVoiceGet cannot show a voice as listened that
  // was still locked when it was sent.
  if (!IsUnlocked(call, voice.unlock)) throw Refusal(Status::Forbidden, "the voice is not owned");
  call.account.heardVoices.insert(voice.id);
  return Accepted();
}

}  // namespace orchard::server
