// The places that a script can name as a tag, and the words for their times of day.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"

namespace orchard {

struct StageData {
  std::string stageName;
  std::string fileName;
  ORCHARD_RECORD(stageName, fileName)
};

struct StageList {
  std::vector<StageData> stagedata;
  ORCHARD_RECORD(stagedata)

  // The downloaded table, else the built-in one. Of two entries with one name the first holds.
  static StageList Load();
  // The background files of the places whose tag the line holds, in the table's order.
  std::vector<std::string> FilesNamedIn(std::string_view line) const;
};

// No picture has this suffix, so the plain files show until a tag names a time of day.
inline constexpr std::string_view kInitialStageTime = "昼";

// The file-name suffix of the line's time of day, such as "_b" for "夕".
std::optional<std::string> StageTimeIn(std::string_view line);

}  // namespace orchard
