/*
 * A shared base finds the label and refreshes it when enabled and on updates while input is open;
 * the subclasses only compose the text. SetText uses the label unchecked, so a caller outside the
 * base must make sure that it is set.
 */
#include "ui/counters/counter_texts.h"

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "core/written_forms.h"
#include "engine/base/clock.h"
#include "engine/toolkit/input_gate.h"

namespace orchard {

using namespace QARVMainSystem;

void CounterText::OnCreate() {
  if (!label) label = Owner().Get<Text>();
}

void CounterText::OnEnable() {
  if (label) SetText();
}

void CounterText::OnUpdate() {
  if (label && InputGate::IsOpen()) SetText();
}

void QARVStoryGaugeTextUpdate::SetText() { label->text = std::to_string(StoryGaugeGet()); }

void QARVMiniGameGaugeTextUpdate::SetText() { label->text = std::to_string(MiniGameGaugeGet()); }

void QARVStoryGaugeAfterMinTextUpdate::SetText() {
  const TimeSpan left = StoryGaugeResetNextDateTime - clock::LocalNow();
  // A full gauge blanks the words around the time too.
  label->text = storyGauge >= storyGaugeMax ? "" : beforeword + " " + TimeLeft(left) + " " + afterword;
}

void QARVGemTextUpdate::SetText() {
  // The system text ignores beforeText and afterText and does not depend on userStatus.
  if (useSystemText) {
    label->text = TextOf(Etc().possessionDiamond, Gems());
  } else if (userStatus) {
    label->text = beforeText + std::to_string(Gems()) + afterText;
  }
}

void QARVHeartTextUpdate::SetText() {
  if (userStatus) label->text = beforeText + std::to_string(Hearts()) + afterText;
}

}  // namespace orchard
