// Shows one text block: speaks it, types it and waits for the player.
#pragma once

#include <functional>

#include "engine/text/text.h"
#include "scenario/controls/auto_skip.h"
#include "scenario/text/message_window.h"
#include "scenario/text/text_setup.h"

namespace orchard {

class TextPresenter : public Component {
 public:
  Handle<MessageWindow> messagescript;
  Handle<GroupAlpha> messageCanvasGroup;  // the window's paper, without its text
  Handle<Object> messagewait;             // shown while an advance is awaited
  Handle<Image> nameplate;
  Handle<Text> charaname;
  Handle<Text> maintext;
  Handle<Text> extratext;
  Handle<GroupAlpha> extraTextCanvasGroup;
  Handle<AutoSkip> autoskipscript;
  std::function<Color(const Speaker&)> plateColor;

  // Starts the voice; under auto it waits until that is under way.
  Routine<> Begin(TextSetup setup);
  // Ends when the player has advanced and the voice is stopped.
  Routine<> Present(std::string text, bool readBefore);
  void EmptyTexts();
  // Also takes back what an interrupted text left behind.
  void Reset();

  bool HasVoice() const { return !setup_.voicedata.file.empty(); }
  void PlayVoice();

 private:
  void OnLateUpdate() override;

  Text& Dress(std::string text);
  // Heeds the stop requests; true when the text is to be whole at once.
  bool TakeHurry();
  Routine<> Type();
  Routine<> FadeCentreText(float from, float to);
  Routine<> AwaitAdvance();
  void EndText();

  TextSetup setup_;
  bool readBefore_ = false;
};

}  // namespace orchard
