/*
 * Controls the screen on which a story is read. Creation resets the shared play state and connects
 * the backlog to the restarter, the start clears old pictures and sound and lets the restarter
 * begin, and destruction clears the shared state again. Each update settles what the menu and
 * backlog cover before it passes input on to shortcuts, advancing, skipping and auto play. The
 * on-screen buttons hand their work to DeferredAction, and no commands are taken while such work
 * waits.
 */
#include "scenario/adv_manager.h"

#include "assets/audio/audio_manager.h"
#include "assets/files/file_manager.h"
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/routine/waits.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/input_gate.h"
#include "scenario/controls/deferred_action.h"
#include "scenario/reading/play_exits.h"
#include "scenario/script/script_source.h"
#include "scenario/system_menu/system_menu.h"
#include "scenario/system_menu/system_menu_layout.h"
#include "stage/characters/template_cache.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

constexpr const char* kMasterVolume = "MasterVolume";
// IsMuted compares for equality with this value, so muting has to write the same constant.
constexpr float kMuted = -80;

// Tried in this order, and the first button found pressed ends the search.
constexpr std::pair<const char*, void (ADVManager::*)()> kShortcuts[] = {
    {"Left Shoulder", &ADVManager::Button_QuickSave},
    {"Right Shoulder", &ADVManager::Button_QuickLoad},
    {"Cross", &ADVManager::Button_MessageWindowShowHide}};

bool DialogIsUp() { return MyDialog::shared && MyDialog::shared->GetShowDialog(); }

void ForgetLoadedPictures() {
  FileManager::objlist.clear();
  FileManager::InitSpriteDic();
}

}  // namespace

void ADVManager::OnCreate() {
  PlayControls::ResetForScreen();
  DeferredAction::Drop();
  // Kept from the start, because OnDestroy has to know how the screen was entered.
  isReplay_ = !PlayRequest::isNormalPlay;
  backlogui->canRewind = Restarter::CanRewindTo;
  backlogui->rewindAsked.Connect([this](int entry) { restarter->Start(restarter->BackScene(entry)); });
  // A restart can come from the backlog or from the open menu, so the one is closed and the other
  // is told that the story moved.
  restarter->restarting.Connect([this] {
    backlogui->SetShown(false);
    if (systemmenuobj) systemmenuobj->Get<SystemMenu>()->StoryMoved();
  });
}

void ADVManager::OnStart() {
  ForgetLoadedPictures();
  AudioManager::Instance().StopAllAudio();
  if (ReadFlags::ScenarioID.empty()) ReadFlags::IndexBuiltInScripts();
  // The exchange clears the request, so the backlog is emptied once and not again on the next
  // visit.
  if (std::exchange(PlayRequest::initbacklog, false)) PlayHistory::InitBackLog();
  restarter->Begin();
}

void ADVManager::OnDestroy() {
  StoryVariables::current.jump.Drop();
  // Waiting actions capture this object and must not outlive it.
  DeferredAction::Drop();
  PlayControls::ResetForScreen();
  // The menu leaves a replay without passing its end.
  if (isReplay_ && !ScriptSource::IsInterrupted()) PlayRequest::isNormalPlay = true;
  ForgetLoadedPictures();
  resources::ReleaseUnused();
  // The mixer is shared, so a mute set here would otherwise carry over to other screens.
  AudioManager::Mixer.SetDecibels(kMasterVolume, 0);
}

void ADVManager::OnUpdate() {
  // menuHidChoices_ records that the menu hid the choices. Choices the player had already hidden
  // are not shown at this point, so they stay hidden when the menu closes.
  if (systemmenuobj && tags->choices->IsShown()) {
    tags->choices->SetShown(false);
    menuHidChoices_ = true;
  } else if (!systemmenuobj && std::exchange(menuHidChoices_, false)) {
    tags->choices->SetShown(true);
  }
  // Choices that appear while the backlog is open close it. The toggle is called directly, because
  // Button_BackLogChangeActive returns early in this very state.
  if (backlogui->IsShown() && PlayControls::select && tags->choices->IsShown()) BackLogChangeActive();
  tapButton->SetActive(!systemmenuobj && !DeferredAction::IsWaiting());
  if (TakesCommands() && InputGate::IsOpen() && !tray->IsActiveSelf()) {
    ReturnFocusToStory();
    if (PlayControls::caninput || PlayControls::select) {
      InputUpDate();
    } else {
      // Between texts "Circle" does what a tap does, so that no wait of the script holds a player without a touch
      // screen.
      AdvanceInput::CheckEnter(false);
    }
  }
  // Set again on every update, so skipping stays on throughout a conversion even if something
  // stops it.
  if (tags->convert) PlayControls::skip = true;
}

bool ADVManager::TakesCommands() const {
  return !PlayControls::forceauto && !PlayControls::inputDisable && !DeferredAction::IsWaiting() && !DialogIsUp() &&
         !systemmenuobj && !backlogui->IsShown() && !tags->leftScreen;
}

// True when nothing covers the picture: during a choice the choices must be hidden, otherwise the
// window of a normal text that accepts input.
bool ADVManager::IsPictureBare() const {
  if (PlayControls::select) return !tags->choices->IsShown();
  return PlayControls::caninput && !MessageWindow::show && PlayControls::textType == TextType::kNormal;
}

// A button that has the focus takes "Circle" from the story. It keeps it only while the player can see that and could
// press it, and until "Cross" lets go.
void ADVManager::ReturnFocusToStory() {
  const Object* focused = focus::Current();
  // Focus on a choice belongs to the story already and is left where the player moved it.
  if (focused && focused->IsWithin(tags->choices->Owner())) return;
  const Control* button = focused ? focused->Get<Control>() : nullptr;
  if (button && button->IsInteractable() && focus::IsVisible()) {
    if (!input::ButtonDown("Cross")) return;
    // Without this, the press that releases the button would go on to InputUpDate in the same
    // update and toggle the message window as a shortcut.
    input::Swallow("Cross");
  }
  focus::Select(tags->choices->FirstButton());
}

void ADVManager::InputUpDate() {
  // A shortcut ends the input for this update, so one press cannot also advance the text.
  if (TakeShortcut()) return;
  AdvanceInput::CheckEnter(false);
  advance->CheckLongPress();
  advance->CheckSkip(false);
  advance->CheckAuto(false);
}

bool ADVManager::TakeShortcut() {
  for (const auto& [button, handler] : kShortcuts) {
    if (!input::ButtonDown(button)) continue;
    input::Swallow(button);
    (this->*handler)();
    return true;
  }
  return false;
}

void ADVManager::Button_SystemMenuShow() {
  DeferredAction::SetSkipEndAfterFunction([this] { SystemMenuShow(); });
}

void ADVManager::Button_BackLogChangeActive() {
  // Checked before the sound, so a refused press stays silent.
  if (PlayControls::select && tags->choices->IsShown()) return;
  kit::PlaySound(kit::Sound::kOk);
  DeferredAction::SetSkipEndAfterFunction([this] { BackLogChangeActive(); });
}

void ADVManager::Button_MessageWindowShowHide() {
  if (PlayControls::skip && PlayControls::textType == TextType::kCenter) return;
  DeferredAction::SetSkipEndAfterFunction([this] { MessageWindowShowHide(); });
}

void ADVManager::Button_QuickSave() {
  DeferredAction::SetSkipEndAfterFunction([this] { restarter->Start(restarter->QuickSave()); });
}

void ADVManager::Button_QuickLoad() {
  DeferredAction::SetSkipEndAfterFunction([this] { restarter->Start(restarter->QuickLoad()); });
}

void ADVManager::Button_SelectJump() {
  DeferredAction::SetSkipEndAfterFunction([this] { restarter->Start(restarter->SelectJump()); });
}

void ADVManager::Button_KihonSousa() {
  DeferredAction::SetSkipEndAfterFunction([this] { guide->Start(guide->KihonSousa()); });
}

void ADVManager::BackLogChangeActive() {
  const bool opening = !backlogui->IsShown();
  PlayControls::StopSkipAndAuto();
  PlayControls::talkobjname.clear();
  backlogui->SetShown(opening);
  if (opening) {
    tags->messagescript->HideUnlessCentred();
  } else if (!PlayControls::select) {
    tags->messagescript->ShowUnlessCentred();
  }
}

void ADVManager::MessageWindowShowHide() {
  if (PlayControls::select) {
    // In a choice the same button hides or shows the choices instead of the message window.
    tags->choices->SetShown(!tags->choices->IsShown());
  } else if (PlayControls::textType == TextType::kNormal) {
    tags->messagescript->MessageWindowOnOff();
  }
}

void ADVManager::SystemMenuShow() {
  kit::PlaySound(kit::Sound::kOk);
  systemmenuobj = OpenSystemMenu(*systemMenuParent);
  systemmenuobj->name = "SystemMenuPanel";
  auto& menu = *systemmenuobj->Get<SystemMenu>();
  // Each entry pairs a test for whether the command is offered with the routine that carries it
  // out.
  menu.quickSave = {[this] { return restarter->CanQuickSave(); }, [this] { return restarter->QuickSave(); }};
  // With no quick save yet, the load says so.
  menu.quickLoad = {[] { return PlayRequest::isNormalPlay; }, [this] { return restarter->QuickLoad(); }};
  if (!PlayControls::select) tags->messagescript->HideUnlessCentred();
}

// Jumps ahead to the next point that needs the player, or to the end. A script with a choice is
// refused with a dialog. Otherwise the search stops at a name entry that may not be skipped or, in
// a peep, at "[peepend]"; with neither, the play ends.
void ADVManager::SkipAPP() {
  const ConvertedScenario& record = ScriptSource::Record();
  if (record.isSelectExist) {
    Start(MyDialog::shared->ShowDialogOK(TextOf(Etc().skippingIsPossibleAfterTheNextTime)));
    return;
  }
  const auto namesPlayer = [&](const std::string& line) {
    return !record.isSkipNameEdit && Contains(line, "[name_edit]");
  };
  const auto stop = interpreter->FindAhead([&](const std::string& line) {
    return namesPlayer(line) || (PlayRequest::isPeep && Contains(line, "[peepend]"));
  });
  interpreter->Stop();
  // This makes TakesCommands false, so updates before the screen is gone pass no more input to the
  // story.
  tags->leftScreen = true;
  PlayHistory::InitBackLog();
  const Script& script = interpreter->MainScript();
  if (!stop) return EndPlay();
  // A name entry is tested first. If it was found at index 40, 41 is passed on, the line after the
  // entry.
  namesPlayer(script[*stop].text) ? LeaveForNameEntry(script.Name(), *stop + 1) : EndPeep();
}

Routine<> ADVManager::PreLoad() {
  LoadCharacterTemplate("common");
  co_await NextFrame();
}

bool ADVManager::IsMuted() { return AudioManager::Mixer.Decibels(kMasterVolume) == kMuted; }

// Any level other than the muted one counts as audible, so the first call mutes and the next sets
// 0.
void ADVManager::MutoOnOff() { AudioManager::Mixer.SetDecibels(kMasterVolume, IsMuted() ? 0 : kMuted); }

}  // namespace orchard
