// Reads a script line by line and plays it.
#pragma once

#include <deque>

#include "scenario/script/macro_stack.h"
#include "scenario/tags/tag_player.h"
#include "scenario/text/text_presenter.h"

namespace orchard {

class Interpreter : public Component {
 public:
  Handle<TagPlayer> tags;
  Handle<TextPresenter> presenter;

  // Plays from there, through every file jump, to the end of the play.
  void ReadScript(Bookmark from);
  // Stops reading, and takes the text and the choices away.
  void Stop();

  // The text or choice that was shown last.
  const std::optional<BackLogEntry>& Here() const { return here_; }
  // The first line that holds one of the tags and is not read yet.
  std::optional<int> FindAhead(const std::function<bool(const std::string& line)>& holdsTag) const;
  const Script& MainScript() const { return script_; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Routine<> Play(Bookmark from);
  Routine<> Resume(ReadingState state);
  // `position` counts the lines read. A macro's body is read by a run of its own.
  Routine<> MultiReadScript(const Script& script, int& position);
  Routine<> RunMacro(std::string macro);
  // On the way back to a bookmark: the lines to pass in the next macro that opens.
  int TakeResumePoint();
  bool SeekTarget(const Script& script, int& position);
  Routine<> LookAhead(const Script& script, int position);

  Routine<> ShowText(std::string text, BackLogEntry entry);
  Routine<> OfferChoices();
  // With the stage as it stands, unless `state` says otherwise.
  BackLogEntry EntryAt(int line, std::vector<int> inMacros, std::shared_ptr<const ReadingState> state = nullptr) const;
  // Where reading comes back to the text at that line.
  BackLogEntry EntryForText(const Script& script, int line);

  // What stood before the line above the next text block, whose tags a return to that text plays again.
  struct Eve {
    const Script* script = nullptr;
    int line = 0;
    std::shared_ptr<const ReadingState> state;
    StoryVariables variables;
  };

  Script script_;
  MacroStack macros_;
  int loadblock = 0;
  std::deque<int> resumeInMacros_;
  std::optional<BackLogEntry> here_;
  std::optional<Eve> eve_;
  std::optional<BackLogEntry> lastChoice_;  // as it was offered
};

}  // namespace orchard
