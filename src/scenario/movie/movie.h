// The screen "Movie": plays the opening film and goes on to `MovieRequest::nextscene`.
#pragma once

#include "core/play/movie_request.h"
#include "engine/scene/object.h"

namespace orchard {

class Movie : public Component, public MovieRequest {
 public:
  // The film runs in the platform's own player, never in this screen.
  static bool MovieisPlaying() { return false; }

 private:
  void OnStart() override;
  void OnDestroy() override;

  static Routine<> Play();
};

// For a bonus-content button.
struct Tokuten {
  static void SetMoviePlayerMode() { Movie::moviePlayerMode = Movie::kBonusMode; }
};

void BuildMovie(Object& screen);

}  // namespace orchard
