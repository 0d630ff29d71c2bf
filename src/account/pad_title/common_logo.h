// Hands a logo screen over to the movie.
#pragma once

#include "core/play/movie_request.h"
#include "engine/scene/screens.h"

namespace orchard {

class CommonLogo : public Component {
 public:
  // The screen after the movie.
  std::string nextscene;
  bool canskip = true;

 private:
  void OnStart() override {
    MovieRequest::nextscene = nextscene;
    MovieRequest::canskip = canskip;
    screens::Load("Movie");
  }
};

}  // namespace orchard
