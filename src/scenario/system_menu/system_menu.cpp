/*
 * Slides the menu panel in and out and runs what the player picks from it. Begin sets the
 * direction, OnUpdate calls Step each frame until the slide ends, and the routines wait for
 * `slide_` to become kNone. `shown_` changes when a slide begins, not when it ends, so a menu on
 * its way out takes no more choices. Actions, settings and leaving each slide the panel out first
 * and bring it back if the story stays.
 */
#include "scenario/system_menu/system_menu.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/audio_manager.h"
#include "assets/files/file_manager.h"
#include "assets/flow/stopover.h"
#include "core/play/play_controls.h"
#include "core/play/play_request.h"
#include "core/play/test_play.h"
#include "engine/base/frame_time.h"
#include "engine/base/scoped_flag.h"
#include "engine/routine/waits.h"
#include "engine/toolkit/focus.h"
#include "scenario/text/message_window.h"
#include "ui/hand_over/return_points.h"
#include "ui/kit/sound.h"
#include "ui/pad/pad_input.h"

namespace orchard {
namespace {

// One frame of a critically damped spring that all but arrives within `time` milliseconds.
template <typename Value>
Value Smooth(Value value, Value target, Value& velocity, int time) {
  // A time of 200 gives 2 / 0.05 = 40. The lower bound of 1 keeps a time of 0 from dividing by
  // zero.
  const float stiffness = 2 / (static_cast<float>(std::max(time, 1)) * 0.25f / 1000);
  const float decay = std::exp(-stiffness * frame::Delta());
  const Value drift = (velocity + (value - target) * stiffness) * frame::Delta();
  velocity = (velocity - drift * stiffness) * decay;
  return target + (value - target + drift) * decay;
}

// Clears what the story leaves in shared state, which would otherwise carry over to the next one.
void AbandonStory() {
  AudioManager::Instance().StopAllAudio();
  FileManager::InitSpriteDic();
  FileManager::objlist.clear();
  PlayRequest::initbacklog = true;
  PlayRequest::isStillRePlay = false;
  // Left set, it would be where the next story returns to.
  PlayRequest::returnScene.clear();
  EndTestPlays();
}

}  // namespace

void SystemMenu::OnEnable() { AudioManager::Instance().StopVoice(0); }

void SystemMenu::OnUpdate() {
  // While a push effect is active, both the cancel button and the slide stand still.
  if (Frozen()) return;
  if (InputFunction::GetCancelButtonDown()) Cancel();
  if (slide_ != Slide::kNone) Step();
}

bool SystemMenu::Frozen() const {
  return std::ranges::any_of(pushEffectObj, [](const auto& effect) { return effect && effect->IsActive(); });
}

void SystemMenu::SystemMenuShow() {
  if (slide_ == Slide::kIn) return;
  Begin(Slide::kIn);
  Owner().SetLocalPosition(initpos_);
  if (const Handle<Button> button = returnFocus_ ? returnFocus_ : firstFocus) button->Select();
}

void SystemMenu::SystemMenuHide(bool isdestroy) {
  if (slide_ == Slide::kOut) return;
  Begin(Slide::kOut);
  isdestroy_ = isdestroy;
  // Computed after Begin, because SlideFrames picks the show or hide time by `shown_`. The lower
  // bound keeps a hide time of 0 from dividing by zero.
  addpos_ = (hideendpos - Owner().LocalPosition()) / std::max(SlideFrames(), 1.0f);
}

void SystemMenu::Begin(Slide slide) {
  slide_ = slide;
  shown_ = slide == Slide::kIn;
  framecount_ = 0;
}

// Rates above 60 count as 60: at 120 with a time of 200 the slide takes 12 frames, and at 30 it
// takes 6.
float SystemMenu::SlideFrames() const {
  return static_cast<float>(std::min(frame::targetRate, 60) * (shown_ ? showtime : hidetime)) / 1000;
}

void SystemMenu::Step() {
  Object& panel = Owner();
  float& alpha = panel.Get<GroupAlpha>()->alpha;
  const float endAlpha = shown_ ? 1 : 0;
  if (static_cast<float>(framecount_++) < SlideFrames()) {
    const Vec2 position = panel.LocalPosition();
    // The way in eases towards its end, while the way out moves by equal steps. The alpha eases
    // both ways.
    panel.SetLocalPosition(shown_ ? Smooth(position, showendpos, velocity_, showtime) : position + addpos_);
    alpha = Smooth(alpha, endAlpha, aVelocity_, shown_ ? showtime : hidetime);
    return;
  }
  // Easing only comes near its target, so the last step sets the exact values.
  panel.SetLocalPosition(shown_ ? showendpos : hideendpos);
  alpha = endAlpha;
  slide_ = Slide::kNone;
  // Comes last, since the panel is the menu's own object.
  if (!shown_ && isdestroy_) Destroy(panel);
}

void SystemMenu::Cancel() {
  // Accepted only while the menu rests in view, not during a slide.
  if (!shown_ || slide_ != Slide::kNone) return;
  kit::PlaySound(kit::Sound::kCancel);
  SystemMenuHide(true);
  if (auto* window = FindComponent<MessageWindow>(); window && !PlayControls::select) window->ShowUnlessCentred();
}

// Says whether a choice counts, and plays the sound only if it does. During the slide in it
// already counts.
bool SystemMenu::TakeChoice() const {
  if (shown_) kit::PlaySound(kit::Sound::kOk);
  return shown_;
}

// Keeps the panel, since the calling routine goes on and may show it again.
Routine<> SystemMenu::SlideOut() {
  SystemMenuHide(false);
  co_await Until([this] { return slide_ == Slide::kNone; });
}

// The question plays its own sound.
void SystemMenu::RunAway(const Action& action) {
  if (!shown_ || !action.run) return;
  // A refused action leaves the menu where it is.
  if (action.possible && !action.possible()) return kit::PlaySound(kit::Sound::kError);
  Start(Away(action.run));
}

// The action is taken by value, so it lives in the routine until the last wait. If it moved the
// story, the menu is destroyed instead of coming back.
Routine<> SystemMenu::Away(std::function<Routine<>()> action) {
  co_await SlideOut();
  co_await action();
  if (storyMoved_) co_return Destroy(Owner());
  SystemMenuShow();
  co_await Until([this] { return slide_ == Slide::kNone; });
}

void SystemMenu::Config() {
  // The flag is tested first, so a refused call plays no sound.
  if (!PlayControls::config && TakeChoice()) Start(VisitSettings());
}

Routine<> SystemMenu::VisitSettings() {
  // Stays set until the routine ends, which keeps Config from starting a second visit.
  const ScopedFlag open(PlayControls::config);
  // Loads while the menu slides out, but is held back until AllowActivation, so the settings do
  // not start before the panel is gone.
  ScreenLoad settings = screens::LoadHeld("Config_Main", LoadMode::kAdditive);
  co_await SlideOut();
  focus::Select(nullptr);
  settings.AllowActivation();
  co_await settings;
  screens::SetActive("Config_Main");
  co_await Until([] { return !screens::Loaded("Config_Main"); });
  SystemMenuShow();
}

// Other scene names do nothing. The name is compared before TakeChoice, which would otherwise play
// its sound for them.
void SystemMenu::LoadScene(std::string scene) {
  if (scene == "Title" && TakeChoice()) {
    Start(AskToLeave(
        PlayRequest::isNormalPlay
            ? "タイトル画面に戻ります。よろしいですか？\n（進行状況をセーブしていない場合は続きからプレイができません）"
            : "タイトル画面に戻ります。\nよろしいですか？",
        scene));
  } else if (scene == "SceneReplayRoom" && TakeChoice()) {
    Start(PlayRequest::isStillRePlay ? AskToLeave("スチルアルバムに戻ります。\nよろしいですか？", "CGmode")
                                     : AskToLeave("シーン再生に戻ります。\nよろしいですか？", scene));
  }
}

Routine<> SystemMenu::AskToLeave(std::string question, std::string scene) {
  co_await SlideOut();
  if (!co_await MyDialog::shared->ShowDialogYESNO(question)) {
    SystemMenuShow();
    co_return;
  }
  // A script test has a title of its own.
  const bool scriptTest = scene == "Title" && PlayRequest::Flag(PlayRequest::kScriptWorkFlag);
  // Only after a yes: until then the story must stay whole, because a no returns to it.
  AbandonStory();
  co_await NextFrame();
  // Leaves before the return point and the stopover below, which a script test does not use.
  if (scriptTest) co_return screens::Load("ScriptWorkTitle");
  if (scene == "Title") {
    ReturnSelectUI::returnUIName = "Title2";
    ReturnSelectUI::returnShowType = "Show";
  }
  Stopover::nowloading = true;
  Stopover::GoTo(scene);
}

}  // namespace orchard
