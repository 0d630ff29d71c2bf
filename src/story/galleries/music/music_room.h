// The music room: a player for the pieces that have been heard somewhere in the game.
#pragma once

#include "assets/panels/common_ui.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"

namespace orchard {

class MusicRoom : public Component {
 public:
  enum PlayMode { kOnce, kInOrder, kRepeat, kShuffle, kModeCount };
  enum PlayState { kStopped, kPlaying, kPaused };

  std::vector<std::string> bgmlist;
  std::vector<std::string> titlelist;
  Handle<Text> PlayingTitle;
  std::vector<Handle<Object>> pageObjects;
  std::vector<Handle<Object>> pageButtonObjects;
  // One look for each state, and the lit look of each mode; one of each is shown.
  std::vector<Handle<Object>> playStateIcon;
  std::vector<Handle<Object>> modeIcon;
  Handle<CommonUI> commonUI;

  // The key of that track in the read flags.
  static std::string GetBGMFileName(int no);
  static bool IsUnlocked(int no);

  void SetBGMNo(int no);
  // Starts the track, or pauses and resumes it when it is the one that is on.
  void PlayBGM(const std::string& filename);
  void PlayChosen() { PlayBGM(bgmlist[bgmNo]); }
  void StopBGM();
  void SetMode(PlayMode mode);
  void ShowPage(int no);

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool PlaysOn() const { return playmode == kInOrder || playmode == kShuffle; }
  void Refill();
  void Silence();
  void UpdatePlayState();
  void TakeInput();
  void Cancel();
  void PlayNext();

  // Locked, or played already in this cycle.
  std::vector<bool> bgmplayedlist;
  PlayState playstateNo = kStopped;
  PlayMode playmode = kOnce;
  int bgmNo = 0;
  int page = 0;
  bool pause = false;
  std::string playingfilename;
  // The track has not begun yet, or is paused.
  bool waiting = false;
  bool playing = false;
};

// Writes one of two texts into its label, by whether the track has been heard.
class MusicRoom_AlreadyReadCheck : public Component {
 public:
  std::string showtext;
  std::string hidetext;
  std::string filename;

 private:
  void OnCreate() override;
};

}  // namespace orchard
