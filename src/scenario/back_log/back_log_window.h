// The back log, three entries at a time.
#pragma once

#include <array>
#include <functional>

#include "core/play/play_history.h"
#include "engine/text/text.h"
#include "engine/toolkit/slider.h"

namespace orchard {

// On the window's object, which is hidden while it is closed. A drag or the wheel scrolls it.
class BackLogWindow : public Component, public DragListener, public WheelListener {
 public:
  static constexpr int kRows = 3;

  struct Row {
    Handle<Button> button;
    Handle<Text> name;
    Handle<Text> message;
    Handle<Object> voice;
    Handle<Object> rewind;
  };

  std::array<Row, kRows> backlogpanel;
  Handle<Slider> backlogslider;  // the index of the entry in the top row
  std::function<bool(const BackLogEntry&)> canRewind;
  Signal<int /*entry*/> rewindAsked;

  bool IsShown() const { return Owner().IsActiveSelf(); }
  // Opens at the newest entry.
  void SetShown(bool shown);

  // For the slider: shows its entries, and takes the focus along.
  void BackLogUpDate();
  // A press on the slider leaves the focus on the middle row, where keys and pad can go on.
  void BackLogSliderPushUpDate();
  void ChangeBackLogSliderValue(Direction move);
  void ReplayVoice(int row);
  void AskRewind(int row);

  void OnBeginDrag(const PointerEvent&) override { dragged_ = 0; }
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  void OnUpdate() override;

  void FillRows();
  const BackLogEntry* EntryIn(int row) const;
  void Scroll(int entries);

  int backlog_prevno = 0;
  float dragged_ = 0;
};

// On the slider.
class BackLogSlider : public Component, public ControlListener {
 public:
  Handle<BackLogWindow> window;

  void OnPointerDown(const PointerEvent&) override { window->BackLogSliderPushUpDate(); }
};

// On a row: steering past the first or last row, or sideways, scrolls.
class BackLogOnMoveAction : public Component, public ControlListener {
 public:
  Handle<BackLogWindow> window;
  bool top = false;
  bool bottom = false;

  void OnMove(Direction direction) override;
};

}  // namespace orchard
