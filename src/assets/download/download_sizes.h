// How the download screen writes sizes, as the player's language writes numbers and units: "1.43 MB" in Japanese and
// English, "1,43 MB" in German, "1,43 Mo" in French, where a space that does not break joins a number to its unit.
#pragma once

#include <cstdint>
#include <string>

namespace orchard {

// "1.43 MB", in the largest unit of which there is a whole one.
std::string SizeText(int64_t bytes);
// "Download size：1.43 MB", in the largest unit of which there is a whole one.
std::string SizeQuestion(int64_t total);
// "45% 12.34 MB / 27.40 MB" ("45 % 12,34 MB / 27,40 MB" in German), both in the total's unit.
std::string ProgressLine(int64_t received, int64_t total);
// From 0 to 1; 0 when the total is.
float ShareReceived(int64_t received, int64_t total);

}  // namespace orchard
