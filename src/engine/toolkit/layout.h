// Components that arrange their object's active children or size the object, once a frame and on demand.
#pragma once

#include "engine/text/text.h"

namespace orchard {

class Layout : public Component {
 public:
  // Widths are settled for the whole tree (axis 0) before heights (axis 1), since texts wrap. On each axis `Measure`
  // runs from the leaves up and may size the object; `Arrange` then runs from the root down and places the children.
  virtual void Measure(int /*axis*/) {}
  virtual void Arrange(int /*axis*/) {}

 protected:
  void OnEnable() final;
  void OnDisable() final;
};

// Children in a line, each keeping its own size unless told otherwise.
class LineLayout : public Layout {
 public:
  float spacing = 0;
  Insets padding;
  // Start is left or top.
  Align along = Align::kStart;
  Align across = Align::kCentre;
  // The children take the object's whole breadth.
  bool stretchAcross = false;
  // The children share the object's length equally.
  bool shareLength = false;
  // The object takes the length of its children.
  bool fitLength = false;

  void Measure(int axis) override;
  void Arrange(int axis) override;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross();

  int axis_;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

// Equal cells in rows from the top; the block of columns is centred.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Insets padding;
  int columns = 0;  // as many as fit
  bool fitHeight = false;

  void Measure(int axis) override;
  void Arrange(int axis) override;

 private:
  int ColumnCount() const;
};

// Gives the object the preferred size of the text on it.
class SizeFitter : public Layout {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
  Vec2 minimum;

  void Measure(int axis) override;
};

// Keeps an object out of its parent's layout: a background, say.
class IgnoreLayout final : public Component {};

// Lays out `root` and its active descendants now. The frame loop does it for the world after the late updates.
void LayOut(Object& root);

}  // namespace orchard
