/*
 * Runs the name entry as a sequence of phases, stepped on each late update. While isMain holds,
 * the buttons edit the name and the grid is redrawn; a dialog suspends all this through
 * showDialog. A yes to either question clears isMain, after which the screen fades out and the
 * next scene is chosen by isBackToTitle. The name itself is static, and each edit goes through
 * NameUpDate, which keeps the slots in step with it.
 */
#include "features/kana_name/name_input.h"

#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "assets/flow/stopover.h"
#include "core/config.h"
#include "core/dialog/my_dialog.h"
#include "core/play/play_request.h"
#include "core/player_names.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/unicode.h"
#include "engine/input/input.h"
#include "features/kana_name/kana_table.h"
#include "ui/kit/sound.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

using kit::Sound;

bool Pressed(const char* button, const char* key) { return input::ButtonDown(button) || input::KeyDown(key); }

std::string Marked(char32_t character, bool marked, const std::string& color) {
  return marked ? "<color=" + color + ">" + ToUtf8(character) + "</color>" : ToUtf8(character);
}

// The keys of the letters, digits and signs say what they hold in the player's language; the kana are what they are.
char32_t ShownHead(char32_t head) {
  if (Config::languageType == Config::kJapanese) return head;
  switch (head) {
    case U'英': return U'A';
    case U'数': return U'1';
    case U'記': return U'#';
    default: return head;
  }
}

}  // namespace

void NameInput::OnStart() {
  PlayRequest::isNormalPlay = true;
  NameUpDate(name);
}

// The order of the tests is the order of the phases. After a decision the closing voice must end
// before the fade starts; a return to the title doesn't wait for it.
void NameInput::OnLateUpdate() {
  if (showDialog) return;
  if (isMain) return Main();
  if (!isBackToTitle && AudioManager::Instance().GetSysVoiceisPlaying()) return;
  if (!isHide) return NameInputHide();
  if (!nameinputalphamotion->GetAnimationEnd()) return;
  Stopover::nowloading = true;
  Stopover::GoTo(isBackToTitle ? "Title" : "RouteSelect");
}

void NameInput::NameInputHide() {
  // Lets the next update go on to wait for the motion instead of restarting it.
  isHide = true;
  nameinputalphamotion->InitAlphaUpdate();
  nameinputalphamotion->motiontype = AlphaMotion::kHide;
  nameinputalphamotion->Restart();
}

void NameInput::Main() {
  if (Pressed("Circle", "return")) {
    Confirm();
  } else if (Pressed("Cross", "escape")) {
    Cancel();
  } else if (Pressed("Triangle", "f1")) {
    kit::PlaySound(Sound::kOk);
    // This works with the window open too, and leaves it open.
    NameUpDate(initname);
  } else if (Pressed("Start", "end") && !onNameWindow) {
    Decide();
  }
  ShowGrid();
  if (onNameWindow) SetText();
}

void NameInput::Confirm() {
  // A full name refuses a new window as well as a pick, which a reset under an open window can
  // bring about.
  if (CharacterCount(name) >= kLongestName) return kit::PlaySound(Sound::kError);
  if (!onNameWindow) {
    kit::PlaySound(Sound::kOk);
    candidates_ = CandidateLines(KanaHeadAt(nameinputcursor->GetPosX(), nameinputcursor->GetPosY()));
    nameinputcursor2->SetCurMaxIndexY(std::max(static_cast<int>(candidates_.size()) - kKanaRows, 0));
    // A gap in the grid has no lines and opens nothing.
    SetWindowOpen(!candidates_.empty());
  } else if (const char32_t picked = SelectedCandidate(); picked != kKanaBlank) {
    kit::PlaySound(Sound::kOk);
    NameUpDate(name + ToUtf8(picked));
    SetWindowOpen(false);
  }
}

// Closes the window if it is open, else erases the last character, else, with nothing left to
// erase, offers to leave.
void NameInput::Cancel() {
  if (!onNameWindow && name.empty()) return AskToLeave();
  kit::PlaySound(Sound::kCancel);
  if (onNameWindow) return SetWindowOpen(false);
  NameUpDate(Characters(name, 0, CharacterCount(name) - 1));
}

void NameInput::Decide() {
  kit::PlaySound(Sound::kOk);
  // An empty name is filled with the default first; it takes another press to get the question.
  if (name.empty()) return NameUpDate(initname);
  Start(DecideDialog());
}

void NameInput::AskToLeave() {
  // The page's back button calls this at any moment, so a second dialog or a screen already on its
  // way out has to be ruled out here.
  if (!isMain || showDialog) return;
  // This restarts the grid cursor, so it must come before the dialog, which stops it.
  SetWindowOpen(false);
  Start(BackDialog());
}

void NameInput::NameUpDate(const std::string& entered) {
  name = Characters(entered, 0, kLongestName);
  for (int i = 0; i < std::ssize(text); ++i) text[i]->text = Characters(name, i, 1);
  // The underbar marks the slot to be filled next: with two characters entered, index 2, the third
  // slot.
  ShowOnly(underbar, CharacterCount(name));
}

void NameInput::ShowGrid() {
  for (const auto& label : hiragana) {
    if (label) label->text.clear();
  }
  for (int y = 0; y < kKanaRows; ++y) {
    for (int x = 0; x < kKanaColumns; ++x) {
      const bool selected = x == nameinputcursor->GetPosX() && y == nameinputcursor->GetPosY();
      // Column 7 of row 2 goes to label 2 + 7 / 5 * 5 = 7. This agrees with the layout's numbering
      // as long as kBlockWidth equals kKanaRows.
      const auto& label = hiragana[y + x / kBlockWidth * kBlockWidth];
      // Gaps add their blank too, which keeps ゆ and よ in their columns.
      if (label) label->text += Marked(ShownHead(KanaHeadAt(x, y)), selected, "#000000");
    }
  }
}

void NameInput::SetText() {
  const char32_t selected = SelectedCandidate();
  const int first = nameinputcursor2->GetCurIndexY();
  selectnametext->text.clear();
  for (int line = first; line < first + kKanaRows && line < std::ssize(candidates_); ++line) {
    for (const char32_t candidate : candidates_[line]) {
      // Characters are compared, not places, so a selected blank must be left out or all the
      // padding would be marked.
      selectnametext->text += Marked(candidate, candidate == selected && selected != kKanaBlank, "#FFFFFF");
    }
    selectnametext->text += "\n";
  }
}

// Exactly one of the two cursors runs after this call.
void NameInput::SetWindowOpen(bool open) {
  onNameWindow = open;
  selectname->SetActive(open);
  open ? nameinputcursor->CurStop() : nameinputcursor->CurStart();
  open ? nameinputcursor2->CurStart() : nameinputcursor2->CurStop();
}

char32_t NameInput::SelectedCandidate() const {
  const int line = nameinputcursor2->GetPosY() + nameinputcursor2->GetCurIndexY();
  const int column = nameinputcursor2->GetPosX();
  // The last line may be short or empty while the cursor still moves over all thirteen columns.
  const bool inside = line < std::ssize(candidates_) && column < std::ssize(candidates_[line]);
  return inside ? candidates_[line][column] : kKanaBlank;
}

Routine<bool> NameInput::Ask(std::string question, std::string voice) {
  // The flag lives in the coroutine's frame, so it stays set across both waits and is dropped on
  // either answer.
  const ScopedFlag asking(showDialog);
  nameinputcursor->CurStop();
  if (!voice.empty()) co_await AudioManager::Instance().PlaySysVoice(voice);
  const bool yes = co_await MyDialog::shared->ShowDialogYESNO(question);
  // After a yes the cursor stays stopped, as the screen is about to leave.
  if (!yes) nameinputcursor->CurStart();
  co_return yes;
}

Routine<> NameInput::BackDialog() {
  const bool yes = co_await Ask("タイトル画面に戻ります。\nよろしいですか？");
  if (!yes) co_return;
  isBackToTitle = true;
  isMain = false;
  name = name_BAK;
}

Routine<> NameInput::DecideDialog() {
  const bool yes = co_await Ask("名前は『" + name + "』でよろしいですか？", "system_countdown_11");
  if (!yes) co_return;
  PlayerNames::playername = name;
  AudioManager::Instance().PlaySysVoiceStart("system_countdown_12");
  isMain = false;
}

}  // namespace orchard
