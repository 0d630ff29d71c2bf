/*
 * Takes one text block from its voice to the player's advance. `Begin` must come first, since it
 * stores the setup that `Present` reads for the speaker, size and colours. `Present` fills the
 * labels, types the text or fades it in at the centre, waits for an advance, and lets `EndText`
 * clear up. Input and play modes arrive through the shared flags of `PlayControls`, which the
 * loops poll each time round, while `OnLateUpdate` keeps applying the reader's settings to
 * whatever is on screen.
 */
#include "scenario/text/text_presenter.h"

#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "assets/files/file_manager.h"
#include "core/play/play_controls.h"
#include "core/play/reader_settings.h"
#include "engine/base/unicode.h"
#include "scenario/controls/deferred_action.h"
#include "ui/kit/theme.h"

namespace orchard {
namespace {

constexpr int kVoiceChannel = 0;
constexpr int kCentreFadeFrames = 30;
constexpr float kSlowestCharacterSeconds = 0.2f;
constexpr float kSlowestAutoFrames = 600;
// What a script's line spacing of 1 means in the game's typeface.
constexpr float kLeading = 1.9f;
constexpr float kOutlineWidth = 4;
constexpr int kSmallestSize = 8;
constexpr int kLargestSize = 160;
constexpr float kPlateFadeStep = 0.125f;
constexpr float kPlatePadding = 36;
constexpr float kNarrowestPlate = 176;
constexpr float kWidestPlate = 440;

// Markup in square brackets is typed as one unit.
size_t EndOfUnit(const std::u32string& text, size_t start) {
  // For "[b]x" from 0 the closing bracket is at 2, so the unit ends at 3. A bracket that is never
  // closed counts as a single character.
  const size_t closing = text[start] == U'[' ? text.find(U']', start) : start;
  return (closing == text.npos ? start : closing) + 1;
}

bool VoiceHasEnded() {
  AudioManager& audio = AudioManager::Instance();
  // Both must hold: a voice that is not playing but has a time other than 0 does not count as
  // ended.
  return !audio.GetVoiceisPlay(kVoiceChannel) && audio.GetVoiceTime(kVoiceChannel) == 0;
}

}  // namespace

Routine<> TextPresenter::Begin(TextSetup setup) {
  setup_ = std::move(setup);
  PlayControls::caninput = true;
  if (PlayControls::skip) {
    AudioManager::Instance().StopVoice(kVoiceChannel);
  } else if (HasVoice() && (PlayControls::auto_ || PlayControls::forceauto)) {
    // Awaited because auto play advances on the voice's end, and a voice not yet under way could
    // look like one that has ended.
    co_await AudioManager::Instance().PlayVoice(setup_.voicedata.file, setup_.voicedata.chara, kVoiceChannel);
  } else {
    PlayVoice();
  }
}

void TextPresenter::PlayVoice() {
  if (HasVoice())
    Start(AudioManager::Instance().PlayVoice(setup_.voicedata.file, setup_.voicedata.chara, kVoiceChannel));
}

Routine<> TextPresenter::Present(std::string text, bool readBefore) {
  const bool centred = PlayControls::textType == TextType::kCenter;
  readBefore_ = readBefore;
  PlayControls::enterbreak = false;
  // Typed text starts with no characters visible. Centre text is whole from the start, because its
  // fade reveals it.
  Dress(std::move(text)).visibleCharacters = centred ? -1 : 0;
  messagescript->ShowUnlessCentred();
  DeferredAction::SkipEndAfterFunction();

  co_await (centred ? FadeCentreText(0, 1) : Type());
  if (!PlayControls::skip) co_await NextFrame();
  FileManager::Instance().preload = true;
  messagewait->SetActive(true);
  co_await AwaitAdvance();
  // Paces skipping: a skip speed of 0.75 leaves each text up for another 0.25 seconds.
  if (PlayControls::skip) co_await Seconds(1 - ReaderSettings::skipSpeed);
  if (!PlayControls::skip) PlayControls::caninput = false;
  if (centred) {
    // Uses up the press that ended the wait, before the fade-out starts polling for hurry.
    PlayControls::enterkey = false;
    co_await FadeCentreText(1, 0);
  }
  EndText();
}

Text& TextPresenter::Dress(std::string text) {
  const bool centred = PlayControls::textType == TextType::kCenter;
  EmptyTexts();
  if (setup_.speaker) {
    charaname->text = setup_.speaker->shownName;
    nameplate->color = plateColor(*setup_.speaker);
    // A name 200 wide gets a plate of 200 + 72 = 272. One 80 wide would get 152 and is raised to
    // 176.
    nameplate->Owner().size.x =
        std::clamp(charaname->PreferredWidth() + 2 * kPlatePadding, kNarrowestPlate, kWidestPlate);
  }
  nameplate->Owner().SetActive(setup_.speaker.has_value());
  Text& label = centred ? *extratext : *maintext;
  label.text = std::move(text);
  label.fontSize = static_cast<float>(std::clamp(setup_.fontsize, kSmallestSize, kLargestSize));
  label.lineSpacing = std::clamp(setup_.lineSpacing, 0.f, 4.f) * kLeading;
  label.color = setup_.textColor;
  // Centre text has no paper under it.
  label.outlineWidth = centred || setup_.textOutlineColor ? kOutlineWidth : 0;
  label.outlineColor = setup_.textOutlineColor.value_or(kit::kPaper);
  return label;
}

bool TextPresenter::TakeHurry() {
  autoskipscript->TakeSkipEnd();
  autoskipscript->TakeAutoEnd();
  const bool hurried = PlayControls::Hurried() || ReaderSettings::messageSpeed >= 1;
  // Clearing the key means that the press which completes a text does not also advance past it in
  // `AwaitAdvance`.
  PlayControls::enterkey = false;
  return hurried;
}

Routine<> TextPresenter::Type() {
  const std::u32string characters = ToUtf32(maintext->text);
  for (size_t typed = 0; typed < characters.size() && !TakeHurry();) {
    typed = EndOfUnit(characters, typed);
    maintext->visibleCharacters = static_cast<int>(typed);
    // The delay shrinks as the speed rises: 0.5 gives 0.1 seconds for each unit. A speed of 1 or
    // more never gets here, as `TakeHurry` ends the loop.
    co_await Seconds(kSlowestCharacterSeconds * (1 - ReaderSettings::messageSpeed));
  }
  // Shows the whole text, also when the loop was cut short.
  maintext->visibleCharacters = -1;
}

Routine<> TextPresenter::FadeCentreText(float from, float to) {
  for (int frame = 0; frame < kCentreFadeFrames && !TakeHurry(); ++frame) {
    extraTextCanvasGroup->alpha = Lerp(from, to, static_cast<float>(frame) / kCentreFadeFrames);
    co_await NextFrame();
  }
  // The loop gets to 29/30 at most, or stops early when hurried, so the end value is set here.
  extraTextCanvasGroup->alpha = to;
}

Routine<> TextPresenter::AwaitAdvance() {
  for (float autowait = 0; !PlayControls::enterkey && !PlayControls::skip;) {
    autoskipscript->TakeAutoEnd();
    if (PlayControls::auto_ || PlayControls::forceauto) {
      // Counted in frames: an auto speed of 0.75 gives 600 - 450 = 150. Only frames spent under
      // auto are counted, and a voice still running holds the text longer.
      const float due = kSlowestAutoFrames - kSlowestAutoFrames * ReaderSettings::autoSpeed;
      if (autowait++ >= due && VoiceHasEnded()) break;
    }
    co_await NextFrame();
  }
}

void TextPresenter::EndText() {
  messagewait->SetActive(false);
  FileManager::Instance().preload = false;
  // Ends a voice routine that `PlayVoice` has started on this component before the channel itself
  // is stopped.
  StopRoutines();
  AudioManager::Instance().StopVoice(kVoiceChannel);
  // Without this `HasVoice` would stay true, and a later `PlayVoice` would speak the finished line
  // again.
  setup_.voicedata = {};
}

void TextPresenter::EmptyTexts() { charaname->text = maintext->text = extratext->text = ""; }

void TextPresenter::Reset() {
  EndText();
  EmptyTexts();
  extraTextCanvasGroup->alpha = 0;
  messagescript->MessageHide();
}

// Runs each frame, so a changed setting shows on a text that is already up. The alpha is set after
// the colour, whose assignment overwrites it.
void TextPresenter::OnLateUpdate() {
  messageCanvasGroup->alpha = ReaderSettings::messageTransparent;
  const bool inReadColor = readBefore_ && ReaderSettings::isAlreadyReadTextColorChange;
  maintext->color = inReadColor ? ALREADY_READ_MESSAGE_TEXT_COLOR : setup_.textColor;
  maintext->color.a = charaname->color.a = ReaderSettings::messageTextTransparent;
  // The plate fades while it is empty, rather than blink between two texts of one speaker.
  float& plate = nameplate->Owner().Get<GroupAlpha>()->alpha;
  // An emptied plate takes 8 frames to go from 1 to 0. A new name within that time brings it
  // straight back to 1.
  plate = charaname->text.empty() ? Clamp01(plate - kPlateFadeStep) : 1;
}

}  // namespace orchard
