/*
 * Shows a stretch of the play history through a fixed set of rows that are refilled, never
 * rebuilt. Drag, wheel and steering set only the slider; its change signal leads back here, where
 * the rows are filled, the sound is played and the focus moves. The index of the top entry is
 * stored beside the slider, and adding a row number to it gives the entry in that row.
 */
#include "scenario/back_log/back_log_window.h"

#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "engine/toolkit/focus.h"
#include "scenario/back_log/entry_words.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

constexpr float kDragPerEntry = 120;

int EntryCount() { return static_cast<int>(PlayHistory::backlog.size()); }

}  // namespace

void BackLogWindow::SetShown(bool shown) {
  Owner().SetActive(shown);
  focus::Select(nullptr);
  if (!shown) return;
  // With 10 entries this is 7, so the rows show 7, 8 and 9; with 2 it is 0 and the slider is
  // hidden. It is stored before the slider is set, so that BackLogUpDate finds no change and
  // opening makes no scrolling sound.
  backlog_prevno = std::max(0, EntryCount() - kRows);
  backlogslider->maxValue = static_cast<float>(backlog_prevno);
  backlogslider->SetValue(backlogslider->maxValue);
  backlogslider->Owner().SetActive(backlog_prevno > 0);
  FillRows();
  // Picks the row of the newest entry: row 2 for 3 or more entries, row 0 for a single one. With
  // none, (0 + 2) % 3 still gives a valid row, not -1.
  backlogpanel[(std::min(EntryCount(), kRows) + kRows - 1) % kRows].button->Select();
}

void BackLogWindow::BackLogUpDate() {
  const int no = static_cast<int>(backlogslider->Value());
  const int before = std::exchange(backlog_prevno, no);
  if (no == before) return;
  FillRows();
  kit::PlaySound(kit::Sound::kSelect);
  (no < before ? backlogpanel.front() : backlogpanel.back()).button->Select();
}

void BackLogWindow::BackLogSliderPushUpDate() {
  if (!focus::Current()) kit::PlaySound(kit::Sound::kSelect);  // else the press scrolled, which sounded already
  backlogpanel[kRows / 2].button->Select();
}

void BackLogWindow::FillRows() {
  for (int index = 0; index < kRows; ++index) {
    const Row& row = backlogpanel[index];
    const BackLogEntry* entry = EntryIn(index);
    row.name->text = entry ? ShownName(*entry) : "";
    row.message->text = entry ? ShownText(*entry) : "";
    row.voice->SetActive(entry && !entry->voice.file.empty());
    row.rewind->SetActive(entry && canRewind(*entry));
    row.button->interactable = entry != nullptr;
    // A row below the newest entry is left out, not drawn as an empty card that would seem still to be loading.
    row.button->Owner().Get<GroupAlpha>()->alpha = entry ? 1 : 0;
  }
}

const BackLogEntry* BackLogWindow::EntryIn(int row) const {
  // The pointer leads into the history itself, so it must not be kept past a change to it.
  return backlog_prevno + row < EntryCount() ? &PlayHistory::backlog[backlog_prevno + row] : nullptr;
}

void BackLogWindow::Scroll(int entries) { backlogslider->SetValue(static_cast<float>(backlog_prevno + entries)); }

void BackLogWindow::ChangeBackLogSliderValue(Direction move) {
  const int sign = static_cast<int>(SignOf(move));
  // A sideways move turns a page of kRows entries, a vertical one goes a single entry. The
  // vertical sign is turned because indices grow downwards, towards the newest.
  Scroll(AxisOf(move) == 0 ? kRows * sign : -sign);
}

void BackLogWindow::ReplayVoice(int row) {
  const BackLogEntry* entry = EntryIn(row);
  if (entry && !entry->voice.file.empty()) AudioManager::Instance().PlayVoiceStart(entry->voice.file, entry->name, 0);
}

void BackLogWindow::AskRewind(int row) {
  if (EntryIn(row)) rewindAsked.Emit(backlog_prevno + row);
}

void BackLogWindow::OnUpdate() {
  if (!input::ButtonDown("Triangle") && !input::KeyDown("f12")) return;
  for (int row = 0; row < kRows; ++row) {
    if (focus::Current() == &backlogpanel[row].button->Owner()) return AskRewind(row);
  }
}

void BackLogWindow::OnDrag(const PointerEvent& event) {
  dragged_ += event.delta.y;
  // The cast drops the fraction and the rest is carried over: a drag of 250 scrolls 2 entries and
  // leaves 10 for the next event.
  const int entries = static_cast<int>(dragged_ / kDragPerEntry);
  dragged_ -= static_cast<float>(entries) * kDragPerEntry;
  Scroll(entries);
}

void BackLogWindow::OnWheel(const PointerEvent& event) { Scroll(event.wheel > 0 ? -1 : 1); }

void BackLogOnMoveAction::OnMove(Direction direction) {
  // Vertical moves inside the window are left to the linked neighbours. Only up from the top row,
  // down from the bottom row and sideways moves go on to scroll.
  if (AxisOf(direction) != 0 && !(direction == Direction::kUp ? top : bottom)) return;
  window->ChangeBackLogSliderValue(direction);
  // BackLogUpDate has just moved the focus to the first or last row, so it is brought back to the
  // row that was steered from.
  focus::Select(Owner());
}

}  // namespace orchard
