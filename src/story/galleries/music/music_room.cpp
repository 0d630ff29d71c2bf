/*
 * Plays tracks through the AudioManager and follows them by polling. PlayBGM asks for a track and
 * sets waiting; OnUpdate clears that once the audio runs past time 0, and from then on takes
 * silence without a pause as the end of the track, which leads to PlayNext or StopBGM.
 * bgmplayedlist holds the cycle of the modes that play on.
 */
#include "story/galleries/music/music_room.h"

#include <fmt/core.h>

#include "assets/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "story/galleries/gallery_frame.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

AudioManager& Audio() { return AudioManager::Instance(); }

// Flag keys are upper case while the track list is lower case: bgm_01 is looked up as BGM_01.
bool IsHeard(const std::string& filename) { return ReadFlags::IsSet(ReadFlags::AlreadyRead_BGM, ToUpper(filename)); }

}  // namespace

std::string MusicRoom::GetBGMFileName(int no) { return fmt::format("BGM_{:02}", no + 1); }

bool MusicRoom::IsUnlocked(int no) { return IsHeard(GetBGMFileName(no)); }

void MusicRoom::OnStart() {
  // The music of the screen before gives way, and starts again on the next screen that has it.
  Audio().playingBGMName.clear();
  StopBGM();
  Refill();
}

void MusicRoom::Refill() {
  bgmplayedlist.clear();
  // Locked tracks count as played, so shuffle passes them over: with only 0 and 2 of five
  // unlocked, this gives true at 1, 3 and 4.
  for (int no = 0; no < std::ssize(bgmlist); ++no) bgmplayedlist.push_back(!IsUnlocked(no));
}

void MusicRoom::SetBGMNo(int no) {
  if (!IsUnlocked(no)) return;
  // Choosing another track by hand begins a new cycle; PlayNext sets bgmNo directly and so keeps
  // the current one.
  if (std::exchange(bgmNo, no) != no) Refill();
  PlayingTitle->text = titlelist[no];
}

void MusicRoom::PlayBGM(const std::string& filename) {
  if (!IsHeard(filename)) return kit::PlaySound(kit::Sound::kError);
  waiting = true;
  if (playingfilename == filename) {
    pause = !pause;
    Start(Audio().PauseBGM(pause));
    return;
  }
  pause = false;
  playingfilename = filename;
  // Has to come before the new Start, because StopRoutines would end that routine too.
  Silence();
  if (PlaysOn()) bgmplayedlist[bgmNo] = true;
  PlayingTitle->text = titlelist[bgmNo];
  Start(Audio().PlayBGM(filename, false, true, playmode == kRepeat));
}

void MusicRoom::StopBGM() {
  waiting = playing = pause = false;
  playingfilename.clear();
  PlayingTitle->text.clear();
  Silence();
}

// Only music that plays can be stopped, and only a stop lets the same track start again.
void MusicRoom::Silence() {
  StopRoutines();
  Start(Audio().PauseBGM(false));
  Start(Audio().StopBGM(0));
}

void MusicRoom::SetMode(PlayMode mode) {
  kit::PlaySound(kit::Sound::kOk);
  playmode = mode;
  ShowOnly(modeIcon, playmode);
  // Refilled before the current track is marked, or the mark would be wiped.
  if (playmode == kShuffle) Refill();
  if (PlaysOn()) bgmplayedlist[bgmNo] = true;
  Audio().SetBGMLooping(playmode == kRepeat);
}

void MusicRoom::ShowPage(int no) {
  page = Wrapped(no, static_cast<int>(pageObjects.size()));
  ShowOnly(pageObjects, page);
  ShowOnly(pageButtonObjects, page);
  kit::PlaySound(kit::Sound::kSelect);
}

void MusicRoom::OnUpdate() {
  UpdatePlayState();
  if (waiting) {
    if (Audio().GetBGMisPlaying() && Audio().GetBGMTime() > 0) {
      waiting = false;
      playing = true;
    }
    if (playstateNo == kPaused && input::ButtonDown("Cross")) Cancel();
    return;
  }
  TakeInput();
  if (!playing || Audio().GetBGMisPlaying()) return;
  if (!pause && PlaysOn()) PlayNext();
  // When PlayNext has started a track, waiting is set and this must not stop it.
  if (!waiting && playstateNo == kStopped) StopBGM();
}

void MusicRoom::UpdatePlayState() {
  const bool atStart = Audio().GetBGMTime() == 0;
  if (pause && !atStart) {
    playstateNo = kPaused;
  } else if (Audio().GetBGMisPlaying()) {
    playstateNo = kPlaying;
  } else if (atStart && !waiting) {
    // A track still waiting silently at time 0 matches no branch and keeps the last state, so the
    // icon does not flash to stop.
    playstateNo = kStopped;
  }
  ShowOnly(playStateIcon, playstateNo);
  // The panel is off while a track plays or is paused, the states in which Cross means Cancel.
  commonUI->SetEnabled(playstateNo == kStopped);
}

void MusicRoom::TakeInput() {
  if (input::ButtonDown("Square") || input::KeyDown("e")) SetMode(static_cast<PlayMode>((playmode + 1) % kModeCount));
  if (playstateNo != kStopped && input::ButtonDown("Cross")) Cancel();
  if (const int step = ShoulderStep()) ShowPage(page + step);
}

void MusicRoom::Cancel() {
  kit::PlaySound(kit::Sound::kCancel);
  StopBGM();
}

void MusicRoom::PlayNext() {
  if (std::ranges::count(bgmplayedlist, false) == 0) {
    Refill();
    return StopBGM();
  }
  const int count = static_cast<int>(bgmlist.size());
  // Ends because an entry that is still false belongs to an unlocked track. In order from 3, with
  // all five unlocked, the cycle is 3, 4, 0, 1, 2 and then stops.
  do {
    bgmNo = playmode == kShuffle ? random::Range(0, count) : (bgmNo + 1) % count;
  } while (playmode == kShuffle ? bgmplayedlist[bgmNo] : !IsUnlocked(bgmNo));
  PlayChosen();
}

void MusicRoom_AlreadyReadCheck::OnCreate() { Owner().Get<Text>()->text = IsHeard(filename) ? showtext : hidetext; }

}  // namespace orchard
