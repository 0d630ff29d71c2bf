/*
 * Builds the back-log window once, closed, and wires its parts together. Presses on a card or its
 * rewind button reach the window with the row's index, and the window writes its texts through the
 * handles that each built row returns. The slider's change signal is what makes the window refill
 * its rows, so anything that scrolls has to go through the slider.
 */
#include "scenario/back_log/back_log_layout.h"

#include "engine/toolkit/focus.h"
#include "scenario/controls/every_frame.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kTitle{"バックログ", "Back log", "Verlauf", "Historique"};

constexpr float kRowHeight = 272;
// The top margin of 92 clears the rule under the name, which ends at 80 + 2 = 82.
constexpr Placement kUnderName = at::Fill(28, 92, 28, 12);
// Beside the rewind button.
constexpr Placement kUnnamed = at::Fill(28, 28, 112, 12);

BackLogWindow::Row BuildRow(Object& parent, BackLogWindow& window, int index) {
  const Placement place = at::Top(kit::kGap + static_cast<float>(index) * (kRowHeight + kit::kGap), kRowHeight, 32, 72);
  Object& row = kit::Shape(parent, "Log" + std::to_string(index), place, kWhite, {.shadow = true}).Owner();
  row.Add<GroupAlpha>();
  Button& button = kit::MakeButton(row, [&window, index] { window.ReplayVoice(index); }, kit::Sound::kNone);
  // Steering follows only the neighbours that BuildBackLog links, so the focus cannot wander to
  // other controls at the ends, where steering scrolls instead.
  button.navigation = Control::Navigation::kExplicit;
  auto& steering = row.Add<BackLogOnMoveAction>();
  steering.window = window;
  steering.top = index == 0;
  steering.bottom = index == BackLogWindow::kRows - 1;

  Text& name = kit::Label(row, "BackName", "", at::Top(20, 48, 28, 168), kit::kHeading.In(kit::kBlossom));
  Object& rule = row.AddChild("Rule", at::Top(80, 2, 28, 112));
  rule.Add<Image>().color = kit::kGold.WithAlpha(0.35f);
  Text& message = kit::Label(row, "BackMessage", "", kUnderName, kit::kBody.Sized(28).Top());
  // The card is smaller than the message window, and holds every text that the window holds.
  message.minFontSize = 16;
  // Narration has no name above it, and takes that room.
  row.Add<EveryFrame>([&name, &rule, &message] {
    // The rule's active state doubles as the memory of the last layout. The message is placed
    // again only when a name appears or disappears, not in every frame.
    const bool named = !name.text.empty();
    if (rule.IsActiveSelf() == named) return;
    rule.SetActive(named);
    message.Owner().Place(named ? kUnderName : kUnnamed);
  });
  Text& voice = kit::Icon(row, "Voice", "volume_up", at::TopRight(116, 28, 40, 40), kit::kGold);
  Button& rewind = kit::IconButton(row, "Rewind", "replay", [&window, index] { window.AskRewind(index); },
                                   at::TopRight(16, 4, kit::kTouch, kit::kTouch), {.sound = kit::Sound::kNone});
  // Steering passes this button by. Keys and pad rewind the focused card through the window's own
  // update instead.
  rewind.navigation = Control::Navigation::kNone;
  return {button, name, message, voice.Owner(), rewind.Owner()};
}

// Upside down, so that the oldest entry is at the top.
Slider& BuildSlider(Object& parent) {
  auto& slider = parent.AddChild("Slider", {{1, 0}, {1, 1}, {1, 0.5f}, {-8, 0}, {64, -32}}).Add<Slider>();
  slider.Owner().scale.y = -1;
  // Whole numbers are needed because the value is used as the index of the entry in the top row.
  slider.vertical = slider.wholeNumbers = true;
  slider.navigation = Control::Navigation::kNone;
  Object& track = slider.Owner().AddChild("Track", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {10, -96}});
  kit::Shape(track, "Groove", at::Fill(0, -40, 0, -40), kit::kMist, {.radius = 5});
  slider.handle = track.AddChild("Handle", at::Size(0, 0));
  slider.targetGraphic = kit::Shape(*slider.handle, "Knob", at::Size(22, 88), kit::kBlossom, {.radius = 11});
  return slider;
}

}  // namespace

BackLogWindow& BuildBackLog(Object& parent, std::function<void()> close) {
  const kit::PopUpParts box =
      kit::PopUp(parent, "BackLog", kTitle, {.size = {680, 1032}, .hidden = true, .onClose = close, .footer = false});
  box.root.Get<FocusTrap>()->onCancel = [close] {
    kit::PlaySound(kit::Sound::kCancel);
    close();
  };
  auto& window = box.root.Add<BackLogWindow>();
  auto& rows = window.backlogpanel;
  for (int index = 0; index < BackLogWindow::kRows; ++index) {
    rows[index] = BuildRow(box.body, window, index);
    // The first row has none above it to link with. Each later pass links a pair both ways, 0 with
    // 1 and then 1 with 2, which leaves up from row 0 and down from row 2 without a neighbour.
    if (index == 0) continue;
    rows[index].button->neighbours[static_cast<int>(Direction::kUp)] = rows[index - 1].button;
    rows[index - 1].button->neighbours[static_cast<int>(Direction::kDown)] = rows[index].button;
  }
  window.backlogslider = BuildSlider(box.body);
  window.backlogslider->Owner().Add<BackLogSlider>().window = window;
  window.backlogslider->onChanged.Connect([&window](float) { window.BackLogUpDate(); });
  return window;
}

}  // namespace orchard
