/*
 * Looks for "@" commands in a script line and writes what they say into StoryVariables::current
 * and the ReadFlags tables. Commands are found by substring and tested independently, so one line
 * can trigger several. Trust changes only in normal reading, while the title, the registered jump
 * and the flags are written in every mode.
 */
#include "scenario/tags/commands.h"

#include <algorithm>
#include <climits>

#include "core/play/read_flags.h"
#include "core/play/story_variables.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

// Ties a command word to the attribute that names its flag; the table is a reference, so setting a
// flag writes straight into ReadFlags.
struct FlagCommand {
  std::string_view search;
  std::string_view attribute;
  ReadFlags::Table& table;
};

const FlagCommand kFlagCommands[] = {{"@replayflag ", " label=", ReadFlags::AlreadyRead_Scenario},
                                     {"@battleflag ", " label=", ReadFlags::AlreadyRead_Battle},
                                     {"@seljumpflag ", " var", ReadFlags::AlreadyRead_SelectJump}};

// An absent attribute leaves the number as it was; one that is present but unreadable makes it 0.
void ReadNumber(const std::string& line, std::string_view search, int& number) {
  if (Contains(line, search)) number = NumberAttribute(line, search).value_or(0);
}

void RegisterJump(const std::string& line) {
  RegisteredJump& jump = StoryVariables::current.jump;
  // The flag and the date parts survive when the line omits them, but a missing scenario or label
  // is emptied.
  jump.selJumpFlag = Attribute(line, " flag").value_or(jump.selJumpFlag);
  jump.selJumpScenario = Attribute(line, " scenario").value_or("");
  jump.selJumpLabel = Attribute(line, " label").value_or("");
  ReadNumber(line, " month", jump.selJump_date_month);
  ReadNumber(line, " day", jump.selJump_date_day);
  ReadNumber(line, " times", jump.selJump_date_time);
}

}  // namespace

void RunCommands(const std::string& line, ReadScriptMode mode) {
  // The other commands assign, so a second reading changes nothing more. This one adds up, so it
  // is kept to kNormal.
  if (mode == ReadScriptMode::kNormal && Contains(line, "@varadd ") && Contains(line, " trust")) {
    AddTrust(NumberAttribute(line, " charaNo").value_or(0), NumberAttribute(line, " value").value_or(0));
  }
  if (Contains(line, "@scenariotitle "))
    StoryVariables::current.scenarioTitle = Attribute(line, " label=").value_or("");
  if (Contains(line, "@seljumpregister ")) RegisterJump(line);
  for (const FlagCommand& command : kFlagCommands) {
    if (!Contains(line, command.search)) continue;
    if (const auto name = Attribute(line, command.attribute)) command.table[*name] = 1;
  }
}

void AddTrust(int character, int amount) {
  if (character < 0 || character >= CHARA_NUM) return log::Warning("there is no trust for character {}", character);
  int& trust = StoryVariables::current.trustPoint[character];
  // The sum is made in 64 bits and then clamped: INT_MAX plus 1 stays INT_MAX instead of
  // overflowing.
  trust = static_cast<int>(std::clamp<int64_t>(int64_t{trust} + amount, INT_MIN, INT_MAX));
}

}  // namespace orchard
