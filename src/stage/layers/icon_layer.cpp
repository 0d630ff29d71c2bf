/*
 * Slides small icons in and out beside a character, as a script line asks. Showing adds a child
 * object, sets its picture and moves it while it fades in; hiding does the reverse with the newest
 * icon and destroys it. The routines hold handles and check them after each wait, because a
 * restore can destroy the icons in the meantime.
 */
#include "stage/layers/icon_layer.h"

#include "core/play/play_controls.h"
#include "stage/picture_sources.h"
#include "stage/script/tag_line.h"
#include "stage/timing.h"

namespace orchard {
namespace {

constexpr int kDefaultMilliseconds = 500;

struct Slide {
  Vec2 start;
  Vec2 end;
  float frames = 1;
};

// A missing end coordinate keeps the icon's present one, and a missing start coordinate equals the
// end, so that axis stands still. From (0, 0), "xpos=100 startxpos=40" slides x from 40 to 100 and
// leaves y at 0.
Slide ReadSlide(const std::string& line, Vec2 from) {
  const auto coordinate = [&](std::string_view attribute, float kept) {
    const auto value = NumberAttribute(line, attribute);
    return value ? static_cast<float>(*value) : kept;
  };
  Slide slide;
  slide.end = {coordinate(" xpos=", from.x), coordinate(" ypos=", from.y)};
  slide.start.x = Attribute(line, " startxpos=") ? coordinate(" startxpos=", from.x) : slide.end.x;
  slide.start.y = Attribute(line, " startypos=") ? coordinate(" startypos=", from.y) : slide.end.y;
  const int time = NumberAttribute(line, " time=").value_or(kDefaultMilliseconds);
  // A time of 0 keeps the single frame of the default, which also keeps the divisor in Play from
  // being zero.
  if (time != 0) slide.frames = FramesIn(static_cast<float>(time));
  return slide;
}

void SetPicture(Image& image, const std::string& file) {
  image.sprite = BuiltInPicture("icon/", file);
  image.SetNativeSize();
}

Routine<> Play(Handle<Image> image, Slide slide, bool show) {
  EasedPath path(slide.start, slide.end, slide.frames);
  for (float i = 0; image && i < slide.frames && !PlayControls::skip; ++i) {
    image->Owner().position = path.Next();
    image->color.a = show ? i / slide.frames : 1 - i / slide.frames;
    co_await NextFrame();
  }
  // Sets the exact end, which the loop stops short of: with 4 frames its last alpha is 0.75. A
  // skipped slide lands here too.
  if (image) {
    image->Owner().position = slide.end;
    image->color.a = show ? 1 : 0;
  }
  co_await NextFrame();
}

}  // namespace

Routine<> IconLayer::IconFunc(std::string tmp) {
  const bool show = HasWord(tmp, "show");
  const bool hide = HasWord(tmp, "hide");
  if (TagName(tmp) != "icon" || !(show || (hide && icon))) co_return;

  const Handle<Image> image = show ? &AddIcon() : icon->Get<Image>();
  // A later tag may put a new icon in the member while this slide waits, so the one to destroy is
  // held here.
  const Handle<Object> object = icon;
  if (const auto file = Attribute(tmp, " file=")) SetPicture(*image, *file);
  const Slide slide = ReadSlide(tmp, object->position);
  if (show) co_await Play(image, slide, true);
  // A line with both words slides the same icon in and then out.
  if (hide) {
    co_await Play(image, slide, false);
    Destroy(object);
  }
}

void IconLayer::Restore(const std::string& file, Vec2 position) {
  Owner().DestroyChildren();
  if (file.empty()) return;
  Image& image = AddIcon();
  SetPicture(image, file);
  image.color = kWhite;
  icon->position = position;
}

Image& IconLayer::AddIcon() {
  icon = Owner().AddChild("iconObj", at::Size(0, 0));
  auto& image = icon->Add<Image>();
  image.material = imageMaterial;
  image.hideWhenEmpty = true;
  // Transparent until Play or Restore gives it an alpha, so it does not flash up at its first
  // position.
  image.color.a = 0;
  return image;
}

}  // namespace orchard
