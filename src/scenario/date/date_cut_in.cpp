/*
 * Shows the story's date as pictures. `BuildDateCutIn` makes the overlay once, inactive and with
 * its sprites loaded. `ShowDateCutIn` activates it, at which each `DatePicture` picks its sprite
 * through `Number`, and then runs the fade. The date must therefore be set before the overlay is
 * shown.
 */
#include "scenario/date/date_cut_in.h"

#include "core/play/play_controls.h"
#include "core/play/story_variables.h"
#include "engine/input/input.h"
#include "engine/storage/resources.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr int kShownFrames = 305;
constexpr float kFadeFrames = 20;

template <typename Kind>
Kind& AddPicture(Object& parent, std::string name, const std::string& family, int count, const Placement& place) {
  Kind& picture = kit::Picture(parent, std::move(name), SpritePtr(), place).Owner().Add<Kind>();
  // Sprites are added in order from 0, so a sprite's index is the number it stands for.
  for (int number = 0; number < count; ++number) {
    picture.sprites.push_back(resources::Sprite("date/" + family + "_" + std::to_string(number)));
  }
  return picture;
}

}  // namespace

void DatePicture::OnEnable() {
  const int number = Number();
  Image& image = *Owner().Get<Image>();
  image.sprite = number >= 0 && number < std::ssize(sprites) ? sprites[number] : nullptr;
  if (image.sprite) image.SetNativeSize();
}

int DateCutIn_Day::Number() const {
  // Day 24 gives 2 and 4. Day 7 gives 0 and 7, so the tens then show sprite 0 rather than nothing.
  return day_10 ? StoryVariables::current.date_day / 10 : StoryVariables::current.date_day % 10;
}

int DateCutIn_Month::Number() const { return StoryVariables::current.date_month; }

int DateCutIn_Times::Number() const { return StoryVariables::current.date_time; }

Routine<> ShowDateCutIn(Handle<Object> overlay) {
  overlay->SetActive(true);
  for (int frame = 0; frame < kShownFrames && !input::PointerDown() && !input::ButtonDown("Circle"); ++frame) {
    // Rises over the first 20 frames and falls over the last 20: frame 10 gives 0.5, frames 20 to
    // 285 give 1, frame 295 gives 0.5. A press leaves the loop at once, without the fade.
    overlay->Get<GroupAlpha>()->alpha =
        Clamp01(static_cast<float>(std::min(frame, kShownFrames - frame)) / kFadeFrames);
    co_await NextFrame();
  }
  overlay->SetActive(false);
  PlayControls::enterkey = false;  // a press that put the date away was meant for it alone
}

Object& BuildDateCutIn(Object& parent) {
  Object& overlay = parent.AddChild("DateCutIn");
  overlay.Add<GroupAlpha>();
  kit::Backdrop(overlay);
  Object& page = kit::Card(overlay, "Page", at::Size(480, 440));
  kit::Border(page, kit::kGold, 12, 12);
  AddPicture<DateCutIn_Times>(page, "Times", "time", 4, at::TopCentre(48, 120, 120));
  kit::Ornament(page, at::TopCentre(192, 320, 16));
  Object& date = kit::Row(page, "Date", at::Bottom(56, 160), 0);
  // Thirteen sprites, so that month 12 still has its own index.
  AddPicture<DateCutIn_Month>(date, "Month", "month", 13, at::Size(0, 0));
  AddPicture<DateCutIn_Day>(date, "Day10", "digit", 10, at::Size(0, 0)).day_10 = true;
  AddPicture<DateCutIn_Day>(date, "Day1", "digit", 10, at::Size(0, 0));
  overlay.SetActive(false);
  return overlay;
}

}  // namespace orchard
