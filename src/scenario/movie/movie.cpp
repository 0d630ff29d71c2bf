/*
 * Marks the opening film as read, plays it in the full-screen player, then holds the black screen
 * briefly before loading `nextscene`. The mark is set before the film starts, so a film that is
 * cut short still counts as read.
 */
#include "scenario/movie/movie.h"

#include "assets/audio/audio_manager.h"
#include "core/play/read_flags.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/scene/screens.h"
#include "engine/storage/folders.h"
#include "engine/video/full_screen.h"
#include "ui/kit/theme.h"

namespace orchard {
namespace {

constexpr const char* kFile = "_jux_op.mp4";
constexpr int kClosingFrames = 61;

}  // namespace

void Movie::OnStart() {
  AudioManager::Instance().StopAllAudio();
  Start(Play());
}

Routine<> Movie::Play() {
  ReadFlags::AlreadyRead_Movie[FileStem(kFile)] = 1;
  co_await video::PlayFullScreen(folders::Streaming() + "/" + kFile, AudioManager::Instance().movie.Group());
  // At most 61 frames. Cross cuts the wait short only if `canskip` was already true, which this
  // routine sets at its end.
  for (int time = 0; time < kClosingFrames && !(canskip && input::ButtonDown("Cross")); ++time) co_await NextFrame();
  canskip = true;
  screens::Load(nextscene);
}

void Movie::OnDestroy() { moviePlayerMode = 0; }

void BuildMovie(Object& screen) {
  Object& movie = screen.AddChild("Movie");
  movie.Add<Canvas>().sortOrder = kit::kPopUpOrder;
  Image& black = movie.Add<Image>();
  black.color = kBlack;
  black.blocksPointer = true;
  movie.Add<Movie>();
}

}  // namespace orchard
