/*
 * Builds the descriptions that the scheduler tests; nothing here sleeps.
 */
#include "engine/routine/waits.h"

#include <algorithm>

#include "engine/base/frame_time.h"

namespace orchard {
namespace {

// Sixty steps of a 32-bit sixtieth must count as one second.
constexpr double kRoundingSlack = 1e-5;

Wait ForSeconds(double (*now)(), float seconds) {
  // The end is fixed when the wait is made. One second from 10.0 is over at 10.99999, but never
  // within the same frame.
  return {.frame = frame::Count() + 1, .ready = [now, end = now() + seconds - kRoundingSlack] { return now() >= end; }};
}

}  // namespace

Wait NextFrame() { return Frames(1); }
Wait Frames(int count) { return {.frame = frame::Count() + count}; }
Wait Seconds(float seconds) { return ForSeconds(frame::Seconds, seconds); }
Wait RealSeconds(float seconds) { return ForSeconds(frame::RealSeconds, seconds); }
Wait EndOfFrame() { return {.atEndOfFrame = true}; }
Wait Until(std::function<bool()> condition) { return {.ready = std::move(condition)}; }

Wait UntilDecoded(std::vector<TexturePtr> pictures) {
  // The condition owns the list, so the caller's may go. An empty list holds at once.
  return Until([pictures = std::move(pictures)] {
    return std::ranges::all_of(pictures, [](const TexturePtr& picture) { return !picture || picture->Ready(); });
  });
}

}  // namespace orchard
