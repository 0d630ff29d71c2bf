/*
 * Collects the choices of one set, offers them as buttons and reports the one pressed. Offer waits
 * frame by frame until a press handler has stored an index, and that index also locks out further
 * presses. Buttons and choices stay after the answer, so Clear has to come before the next set is
 * added.
 */
#include "scenario/choices/choice_set.h"

#include <algorithm>

#include "core/play/play_controls.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "scenario/controls/deferred_action.h"
#include "stage/script/tag_line.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

// The buttons take no press while they fade in, so that a hasty advance chooses nothing.
constexpr int kFadeFrames = 15;
constexpr float kPassedOverAlpha = 0.35f;

}  // namespace

Choice Choice::Read(std::string_view line) {
  // Attributes are sought after the text, which may hold anything.
  const size_t opening = line.find(" text=\"");
  // The 7 skips the characters of the opening mark, so the search finds the quote that ends the
  // text. Without a quoted text, nothing is cut from the rest.
  const size_t closing = opening == line.npos ? opening : line.find('"', opening + 7);
  std::string rest(line);
  if (closing != line.npos) rest.erase(opening, closing + 1 - opening);
  Choice choice{Attribute(line, " text=", ValueEnd::kMayHoldBlanks).value_or(""),
                Attribute(rest, " target=").value_or(""), NumberAttribute(rest, " trustadd=").value_or(0)};
  // Stays empty when the attribute is missing, which keeps "nobody" apart from number 0.
  if (Contains(rest, " trustno=")) choice.trustno = NumberAttribute(rest, " trustno=").value_or(0);
  return choice;
}

void ChoiceSet::Add(Choice choice, int line) {
  if (choices_.empty()) selline = line;
  choices_.push_back(std::move(choice));
}

Routine<int> ChoiceSet::Offer() {
  PlayControls::select = true;
  SetSelectButton();
  const Handle<GroupAlpha> group = set_->Add<GroupAlpha>();
  for (int frame = 0; !pressed_; ++frame) {
    group->alpha = Clamp01(static_cast<float>(frame) / kFadeFrames);
    group->blocksPointer = group->interactable = frame >= kFadeFrames;
    // A choice is a point where skip has to rest, so an action put off during skip runs here.
    DeferredAction::SkipEndAfterFunction();
    co_await NextFrame();
  }
  co_return *pressed_;
}

void ChoiceSet::SetSelectButton() {
  // Two choices give "Select0" and three "Select1"; a single one also gives "Select0".
  set_ = Owner().AddChild("Select" + std::to_string(std::max(0, static_cast<int>(choices_.size()) - 2)));
  buttons_ = selecttemplate(*set_, choices_);
  // Each handler copies the number before it is raised, so it keeps its own index.
  for (int no = 0; const auto& button : buttons_) button->onClick.Connect([this, no = no++] { PushSelectButton(no); });
  SetShown(true);
}

void ChoiceSet::PushSelectButton(int no) {
  if (pressed_) return;
  pressed_ = no;
  kit::PlaySound(kit::Sound::kOk);
  buttons_[no]->targetGraphic->color = chosenColor;
  for (const auto& button : buttons_) {
    if (button != buttons_[no]) button->Owner().Add<GroupAlpha>().alpha = kPassedOverAlpha;
  }
}

void ChoiceSet::Clear() {
  Destroy(std::exchange(set_, nullptr));
  choices_.clear();
  buttons_.clear();
  // A press left over would make the next Offer return at once.
  pressed_.reset();
  PlayControls::select = false;
}

std::string ChoiceSet::BackLogText(int taken) const {
  std::vector<std::string> lines;
  lines.reserve(choices_.size());
  // The lines gathered so far equal this choice's index. The full-width blank keeps the other
  // texts level with the one behind the arrow.
  for (const Choice& choice : choices_) lines.push_back((std::ssize(lines) == taken ? "→" : "　") + choice.text);
  return Join(lines, "\n");
}

Object* ChoiceSet::FirstButton() const { return set_ && IsShown() ? &buttons_.front()->Owner() : nullptr; }

}  // namespace orchard
