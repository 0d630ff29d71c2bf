/*
 * Turns held directions and stick tilts into steps of a cursor, with a wait between steps that
 * shortens during a long hold. CellCursor does the timing and places the object; its two
 * subclasses decide whether a step is possible, and a step that moves nothing makes no sound.
 */
#include "features/kana_name/name_input_cursor.h"

#include <algorithm>

#include "engine/input/input.h"
#include "features/kana_name/kana_table.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

constexpr int kSlowWait = 10;
constexpr int kFastWait = 2;
constexpr int kFramesUntilFast = 20;
// The last column begins in this row.
constexpr int kFirstKeyRow = 2;

bool AnyDirectionHeld() {
  return std::ranges::any_of(std::array{"left", "up", "right", "down"}, input::Key) ||
         std::ranges::any_of(std::array{"Dleft", "Dup", "Dright", "Ddown"}, input::Button);
}

// 1 for `forward`, which wins, -1 for `backward`, else the sign of a stick that was just tilted.
int StepOf(const char* backward, const char* forward, const char* axis, int axisSign) {
  if (input::Button(forward)) return 1;
  if (input::Button(backward)) return -1;
  if (!input::ButtonDown(axis)) return 0;
  return input::Axis(axis) > 0 ? axisSign : -axisSign;
}

// At either end the clamp leaves the value as it was, which reports false.
bool StepWithin(int& value, int step, int last) {
  const int before = std::exchange(value, std::clamp(value + step, 0, last));
  return value != before;
}

}  // namespace

void CellCursor::OnEnable() {
  posx = posy = 0;
  Place();
}

void CellCursor::OnUpdate() {
  if (stop) return;
  downtime = AnyDirectionHeld() ? downtime + 1 : 0;
  const int across = StepOf("Dleft", "Dright", "Horizontal", 1);
  // A positive vertical axis means up, hence the -1, as rows count downwards.
  const int down = StepOf("Dup", "Ddown", "Vertical", -1);
  const int wait = downtime <= kFramesUntilFast ? kSlowWait : kFastWait;
  // Time counts the frames since the last step, which sets it to 1. A held direction thus steps
  // every 10 frames, and every 2 once it has been held for more than 20.
  if (time < wait || (across == 0 && down == 0)) {
    time = std::min(time + 1, kSlowWait);
    return;
  }
  if (across != 0 && StepAcross(across)) kit::PlaySound(kit::Sound::kSelect);
  if (down != 0 && StepDown(down)) kit::PlaySound(kit::Sound::kSelect);
  Place();
  time = 1;
}

void CellCursor::Place() {
  Owner().SetLocalPosition({static_cast<float>(moveposx[posx]), static_cast<float>(moveposy[posy])});
}

bool NameInputCursor::MoveTo(int x, int y) {
  // Rows 0 and 1 end at column 9, so 英 can't be left upwards.
  const int columns = y < kFirstKeyRow ? kKanaColumns - 1 : kKanaColumns;
  if (x < 0 || x >= columns || y < 0 || y >= kKanaRows) return false;
  posx = x;
  posy = y;
  return true;
}

void NameInputCursor2::OnEnable() {
  curIndexY = 0;
  CellCursor::OnEnable();
}

bool NameInputCursor2::StepAcross(int step) { return StepWithin(posx, step, kCandidatesPerLine - 1); }

bool NameInputCursor2::StepDown(int step) {
  // The cursor moves within the five visible rows first; at the edge that fails, and the list
  // scrolls by a line instead.
  return StepWithin(posy, step, kKanaRows - 1) || StepWithin(curIndexY, step, curMaxIndexY);
}

}  // namespace orchard
