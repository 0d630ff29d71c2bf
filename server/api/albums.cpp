// What reading unlocks: stills, tips and voices.
#include "server/api/records.h"
#include "server/rules/reading.h"

namespace orchard::server {
namespace {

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

int LocalHour(const Call& call) {
  const std::optional<Time> local = ParseTime(call.Field("localTime"));
  if (!local) throw Malformed("localTime");
  return static_cast<int>((*local % kDay + kDay) % kDay / kHour);
}

// A span such as 18 to 5 runs over midnight.
bool IsSaidAt(const Voice& voice, int hour) {
  const bool begun = hour >= voice.fromHour;
  const bool over = hour >= voice.untilHour;
  return voice.fromHour < voice.untilHour ? begun && !over : begun || !over;
}

}  // namespace

Json StillGet(Call& call) {
  const auto describe = [&](const Still& still) {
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

Json HomeVoiceGet(Call& call) {
  const int hour = LocalHour(call);
  const auto describe = [&](const Voice& voice) {
    return IsSaidAt(voice, hour) && IsUnlocked(call, voice.unlock) ? VoiceRecord(call, voice) : Json();
  };
  return {{"voices", ListOf(call.catalogue.voices, describe)}};
}

Json AlbumVoiceGet(Call& call) {
  const auto describe = [&](const Voice& voice) {
    return Merged(VoiceRecord(call, voice), {{"have", IsUnlocked(call, voice.unlock)},
                                             {"listened", call.account.heardVoices.contains(voice.id)}});
  };
  return {{"voices", ListOf(call.catalogue.voices, describe)}};
}

Json AlbumVoiceListen(Call& call) {
  const Voice& voice = call.Named("voiceID", call.catalogue.voices);
  if (!IsUnlocked(call, voice.unlock)) throw Refusal(Status::Forbidden, "the voice is not owned");
  call.account.heardVoices.insert(voice.id);
  return Accepted();
}

}  // namespace orchard::server
