// The overlay that shows the story's date, and the pictures on it. Each picture follows the date whenever it is shown.
#pragma once

#include <vector>

#include "engine/graphics/image.h"

namespace orchard {

class DatePicture : public Component {
 public:
  std::vector<SpritePtr> sprites;

 private:
  // A number without a sprite shows nothing.
  virtual int Number() const = 0;
  void OnEnable() override;
};

class DateCutIn_Day : public DatePicture {
 public:
  bool day_10 = false;  // the tens, else the units

 private:
  int Number() const override;
};

class DateCutIn_Month : public DatePicture {
  int Number() const override;
};

class DateCutIn_Times : public DatePicture {
  int Number() const override;
};

// Shows `overlay`, which has a `GroupAlpha`, until a tap, "Circle" or about five seconds.
Routine<> ShowDateCutIn(Handle<Object> overlay);

Object& BuildDateCutIn(Object& parent);

}  // namespace orchard
