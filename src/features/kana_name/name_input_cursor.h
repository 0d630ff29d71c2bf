// The two pad cursors of the kana name entry.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Steps its object from cell to cell, faster while a direction is held.
class CellCursor : public Component {
 public:
  // The local place of each column and each row.
  std::vector<int> moveposx;
  std::vector<int> moveposy;

  int GetPosX() const { return posx; }
  int GetPosY() const { return posy; }
  void CurStop() { stop = true; }
  void CurStart() { stop = false; }

 protected:
  // A step is -1 or 1, rightwards or downwards. Both say whether anything moved.
  virtual bool StepAcross(int step) = 0;
  virtual bool StepDown(int step) = 0;
  void OnEnable() override;

  int posx = 0;
  int posy = 0;
  bool stop = false;

 private:
  void OnUpdate() override;
  void Place();

  int time = 0;
  int downtime = 0;
};

// On the grid of heads.
class NameInputCursor : public CellCursor {
 private:
  bool StepAcross(int step) override { return MoveTo(posx + step, posy); }
  bool StepDown(int step) override { return MoveTo(posx, posy + step); }
  bool MoveTo(int x, int y);
};

// In the window of candidates, which it scrolls.
class NameInputCursor2 : public CellCursor {
 public:
  NameInputCursor2() { stop = true; }

  int GetCurIndexY() const { return curIndexY; }
  void SetCurMaxIndexY(int max) { curMaxIndexY = max; }

 private:
  void OnEnable() override;
  bool StepAcross(int step) override;
  bool StepDown(int step) override;

  // The first visible line, and how far that may go.
  int curIndexY = 0;
  int curMaxIndexY = 0;
};

}  // namespace orchard
