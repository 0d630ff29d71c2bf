// How the tries of one download are spaced, and why a download stopped.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace orchard {

struct DownloadPacing {
  float firstPause = 1;     // after the first failure of a file; it doubles after each further one
  float longestPause = 30;  // and grows no longer
  float giveUpAfter = 25;   // seconds since a file's first failed try, after which the player is told
  float stallSeconds = 20;  // without a byte, after which a try is abandoned
  int requestsPerMinute = 12;
};

// Ordered so that the greater is the one the player is told about: the one they can best act on. What making room
// would not mend goes before a lack of room: a limit on the size of the files that the game may write, a cache folder
// that takes no file at all, and a medium that is read-only.
enum class Trouble {
  kNone,
  kNoConnection,
  kIncomplete,
  kRefused,
  kNoSpace,
  kFileTooLarge,
  kCannotWrite,
  kNotAllowedToWrite,
  kReadOnly
};

// The pause after `failures` failures in a row, from 1.
float PauseAfter(int failures, const DownloadPacing& pacing);

// When one file was asked for in the last minute, so that it is never asked for more often than the pacing allows.
class RequestWindow {
 public:
  // Seconds until a request may leave at `now`.
  float WaitBefore(double now, const DownloadPacing& pacing) const;
  void Note(double now);

 private:
  std::deque<double> times_;
};

std::string TroubleTitle();
// In the player's language. `needed` and `free`, in bytes, are told only when space is short.
std::string TroubleText(Trouble trouble, int64_t needed, int64_t free);

}  // namespace orchard
