/*
 * Covers the screen, then runs a loop that advances the movie once a frame until it ends or input
 * arrives. The cover and the sound are locals of the routine, so they go away however it finishes.
 */
#include "engine/video/full_screen.h"

#include <limits>

#include "engine/audio/sound_source.h"
#include "engine/base/frame_time.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/toolkit/focus.h"
#include "engine/video/movie.h"

namespace orchard::video {
namespace {

// The black cover with the picture on it, for as long as the playback lasts.
class Cinema {
 public:
  Cinema() : cover_(CreatePersistent("FullScreenMovie")) {
    cover_->Place(at::Fill());
    cover_->Add<Canvas>().sortOrder = std::numeric_limits<int>::max();
    // The trap holds key and pad focus, as `blocksPointer` below holds the pointer.
    cover_->Add<FocusTrap>();
    Image& black = cover_->Add<Image>();
    black.color = {0, 0, 0, 1};
    black.blocksPointer = true;
    picture_ = cover_->AddChild("Picture").Add<Image>();
    picture_->fit = Image::Fit::kContain;
  }
  // A copy would destroy the same cover a second time.
  Cinema(const Cinema&) = delete;
  ~Cinema() { Destroy(cover_); }

  void Show(const Movie& movie) {
    const auto pixels = movie.Pixels();
    picture_->sprite = MakeSprite("movie", {movie.Width(), movie.Height(), {pixels.begin(), pixels.end()}});
  }

 private:
  Handle<Object> cover_;
  Handle<Image> picture_;
};

}  // namespace

Routine<> PlayFullScreen(std::string path, MixerGroupPtr group) {
  const auto movie = Movie::Open(path);
  if (!movie) co_return;
  Cinema cinema;
  cinema.Show(*movie);
  SoundSource sound;
  sound.SetGroup(group);
  sound.SetClip(movie->Sound());
  sound.Play();

  for (double seconds = 0; !movie->HasEnded();) {
    // Real time is taken around the wait, so a silent movie, or one whose sound ends early,
    // carries on from the last position.
    const double before = frame::RealSeconds();
    co_await NextFrame();
    if (input::AnyDown()) co_return;
    // The pictures follow the sound while there is one.
    seconds = sound.IsPlaying() ? sound.Time() : seconds + frame::RealSeconds() - before;
    if (movie->AdvanceTo(seconds)) cinema.Show(*movie);
  }
}

}  // namespace orchard::video
