/*
 * Plays the story screen by taps alone and records each text once it stands complete. One loop
 * alternates between waiting for the player's turn, which taps through whatever still moves, and
 * taking it: the policy answers a choice, while a text is recorded and then passed. Both entry
 * points build a Reader, which waits for "Main", and run that loop once. They differ in what the
 * end of the screen means: the normal result for one, an error for the other.
 */
#include "drive/reader.h"

#include <algorithm>

#include "drive/view.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/scene/screens.h"
#include "engine/text/text.h"

namespace orchard {
namespace {

constexpr Vec2 kPicture{360, 480};
constexpr size_t kLongestScenario = 5000;

class Reader {
 public:
  Reader(Driver& game, const ChoicePolicy& policy) : game_(game), policy_(policy) {
    game.Until([] { return screens::Loaded("Main"); }, "the screen \"Main\"");
    main_ = screens::Loaded("Main");
    canvas_ = main_->Find("Canvas_depth1");
  }

  // False when the screen was left before `words` showed.
  bool Read(std::optional<std::string_view> words) {
    const auto sought = [&](const std::string& text) { return words && Contains(text, *words); };
    while (AwaitPlayersTurn()) {
      if (transcript.size() > kLongestScenario) throw DriveError("the scenario does not end");
      if (const auto choices = Choices(); !choices.empty()) {
        // Returns with the choice still open and unrecorded, so the caller can answer it.
        if (std::ranges::any_of(choices, sought)) return true;
        Choose(choices);
        continue;
      }
      transcript.push_back(ShownText());
      if (sought(transcript.back())) return true;
      game_.Until([this] { return game_.CanTap("TapButton"); }, "the story to be uncovered");
      game_.TapAt(kPicture);
      // Without this wait the next round would find the same text still waiting and record it
      // twice.
      game_.Until([this] { return !TextWaits(); }, "the text to be passed");
    }
    return false;
  }

  Transcript transcript;

 private:
  // Taps through typing, fades and key waits.
  bool AwaitPlayersTurn() {
    for (int taps = 0; main_ && !TextWaits() && Choices().empty(); ++taps) {
      // Counts rounds, with or without a tap. At 6 frames each, the limit is about three quarters
      // of Driver::kMinute.
      if (taps > Driver::kMinute / 8) throw DriveError("the scenario is stuck\n" + view::Outline());
      game_.Wait(6);
      // The screen may have gone during the wait, so main_ is tested again before canvas_ is used.
      if (main_ && !IsChoosing() && !TextIsNearlyWhole()) game_.TapAt(kPicture);
    }
    return static_cast<bool>(main_);
  }

  bool TextWaits() const { return main_ && canvas_->Find("Message/MessageWait")->IsActive(); }
  // A tap would pass it unseen.
  bool TextIsNearlyWhole() const {
    const Text& label = *canvas_->Find("Message/MainText")->Get<Text>();
    if (label.text.empty()) return !view::TextOf(*canvas_->Find("ExtraText")).empty();
    // A negative count stands for no limit. With 12 characters, 11 visible still earns a tap, 12
    // does not.
    return label.visibleCharacters < 0 || label.visibleCharacters >= CharacterCount(label.text);
  }
  bool IsChoosing() const { return canvas_->Find("Select")->ChildCount() > 0; }

  std::vector<std::string> Choices() const {
    std::vector<std::string> texts;
    if (!IsChoosing()) return texts;
    for (const Object* button : canvas_->Find("Select")->Child(0).Children()) {
      texts.push_back(view::TextOf(*button->Find("Text")));
    }
    return texts;
  }

  void Choose(const std::vector<std::string>& choices) {
    // An index outside the list makes at() throw before anything is recorded or tapped.
    const int index = policy_(choices);
    transcript.push_back("> " + choices.at(index));
    game_.Tap("SelectButton" + std::to_string(index));
  }

  std::string ShownText() const {
    const auto label = [this](const char* path) { return view::TextOf(*canvas_->Find(path)); };
    const std::string name = label("Message/NamePlate/Name");
    return (name.empty() ? "" : name + ": ") + label("Message/MainText") + label("ExtraText");
  }

  Driver& game_;
  const ChoicePolicy& policy_;
  // Set once, and false by itself when the screen is gone; that is how the loops notice the end.
  Handle<Object> main_;
  Handle<Object> canvas_;
};

}  // namespace

ChoicePolicy Always(int index) {
  // With two choices, an index of 5 gives min(5, 1) = 1. An empty list would give -1, but Choose
  // is called only when there are choices.
  return [index](const std::vector<std::string>& choices) { return std::min<int>(index, std::ssize(choices) - 1); };
}

Transcript ReadScenario(Driver& game, const ChoicePolicy& policy) {
  Reader reader(game, policy);
  reader.Read(std::nullopt);
  return reader.transcript;
}

Transcript ReadUntil(Driver& game, std::string_view words, const ChoicePolicy& policy) {
  Reader reader(game, policy);
  if (!reader.Read(words)) {
    throw DriveError("the scenario ended without \"" + std::string(words) + "\":\n" + Join(reader.transcript, "\n"));
  }
  return reader.transcript;
}

}  // namespace orchard
