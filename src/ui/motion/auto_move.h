// Slides its object from where it stands to an end position: once, in a loop or back and forth.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Positions are local. Each enabling starts the move anew.
class AutoMove : public Component {
 public:
  int endposx = 0;
  int endposy = 0;
  // Of one leg, in milliseconds, or in frames with `calculationFrameRate`.
  int time = 0;
  bool calculationFrameRate = false;
  // The curve is eased, else spring-like, else straight.
  bool smoothStep = false;
  bool smoothDamp = false;

  // The first leg runs from the end back to the start.
  bool reverse = false;
  // The legs alternate, or repeat. With both, the object stays at the first leg's target and never finishes.
  bool reverseloop = false;
  bool loop = false;
  // The pause after a round.
  int delayFrame = 0;
  // The long pause comes after this many legs; below 1 nothing ever moves.
  int loopDelayTiming = 1;
  int loopDelayFrame = 0;

  bool endDisable = false;
  // Enabling starts no move.
  bool noStartMove = false;
  // Enabling leaves the object where it is.
  bool noInitPos = false;
  // The next enabling puts the object at the end at once.
  bool firstPosIsEndPos = false;
  // A twin to run in step with.
  Handle<Object> InheritanceObject;
  // Shown when `AutoMoveDisable` ends.
  Handle<Object> _disableOnObject;

  void StartAutoMove(float x, float y);
  // Slides the object there, and then hides it.
  void AutoMoveDisable(int x, int y, int duration);
  void AutoMoveStopAllRoutines() { StopRoutines(); }
  int GetFrameCount() const { return framecount_; }
  bool GetMovePosEnd() const { return moveposend_; }

 private:
  // Lasts one frame longer than its length.
  struct Pause {
    bool active = false;
    int count = 0;

    void Tick(int length);
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void JoinTwin();
  void Step();
  void EndLeg();
  void CountFrame();
  Vec2 Spring(Vec2 target);
  Vec2 EndPosition() const { return {static_cast<float>(endposx), static_cast<float>(endposy)}; }
  Routine<> SlideAway(Vec2 target, float frames);

  Vec2 initpos_;
  Vec2 velocity_;
  int framecount_ = 0;
  int legsSinceLongPause_ = 0;
  Pause pause_;
  Pause longPause_;
  bool returning_ = false;
  bool moveposend_ = true;
};

}  // namespace orchard
