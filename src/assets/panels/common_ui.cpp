/*
 * Swaps the panels of a screen and, from the fade-out panel, goes on to the next screen. A swap
 * shows the next panel and hides this one; a panel with changescene set then waits in its update
 * for the fade to end and leaves. The static calls only pass requests on to the sound, movie and
 * script classes.
 */
#include "assets/panels/common_ui.h"

#include "assets/audio/audio_manager.h"
#include "assets/flow/stopover.h"
#include "core/play/movie_request.h"
#include "core/play/play_controls.h"
#include "core/play/play_request.h"
#include "engine/base/frame_time.h"
#include "engine/base/strings.h"
#include "engine/routine/waits.h"
#include "engine/scene/screens.h"
#include "ui/hand_over/return_points.h"
#include "ui/utilities/visibility.h"

namespace orchard {

Routine<> CommonUI::ChangeNextFrame(Handle<Object> nextui) {
  co_await NextFrame();
  // The panel may have been destroyed during the wait, so the handle is tested first.
  if (nextui) ChangeUIForceNoWaiting(*nextui);
}

void CommonUI::ChangeUIForceNoWaiting(Object& nextui) {
  const auto* next = nextui.Get<CommonUI>();
  const bool leadsHere = next && !next->nextscene.empty() && next->nextscene == screens::ActiveName();
  // A "Hide" panel that leads to the screen already active is refused, and this panel stays shown.
  if (leadsHere && ToUpper(nextui.name) == "HIDE") return;
  nextui.SetActive(true);
  Owner().SetActive(false);
}

void CommonUI::SetMovieReturnScene(std::string scene) { MovieRequest::nextscene = std::move(scene); }

void CommonUI::PlaySysSE(std::string sysse) { AudioManager::Instance().PlaySysSEStart(std::move(sysse)); }

void CommonUI::PlaySysVoice(std::string sysvoice) { AudioManager::Instance().PlaySysVoiceStart(std::move(sysvoice)); }

void CommonUI::TestScenarioButton(std::string name) {
  ReturnButtonScript::retScene.clear();
  PlayRequest::scenario = std::move(name);
  PlayRequest::playByName = true;
  PlayRequest::returnScene = screens::ActiveName();
}

void CommonUI::OnUpdate() {
  // time_ counts updates: at a target rate of 60, a moviestarttime of 5 is reached at a count of
  // 300.
  if (automovie && time_ / frame::targetRate >= moviestarttime) StartAttractMovie();
  // left_ is tested last, so it is set only once the fade has ended; Leave then runs once until
  // OnEnable clears it.
  if (changescene && alphamotion_ && alphamotion_->GetAnimationEnd() && !std::exchange(left_, true)) Leave();
  ++time_;
}

void CommonUI::StartAttractMovie() {
  automovie = false;
  const Handle<Object> hide = Owner().Find("Hide");
  hide->Get<CommonUI>()->nextscene = "Movie";
  MovieRequest::nextscene = screens::ActiveName();
  SetShown({Owner().Find("Show"), Owner().Find("Normal")}, false);
  hide->SetActive(true);
}

void CommonUI::Leave() {
  // When config is set, Config_Main is unloaded and nextscene goes unused.
  if (std::exchange(PlayControls::config, false)) {
    screens::Unload("Config_Main");
  } else if (stopover) {
    Stopover::nowloading = true;
    Stopover::GoTo(nextscene);
  } else {
    screens::Load(nextscene);
  }
}

}  // namespace orchard
