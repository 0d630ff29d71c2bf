// Replaces a picture that carries written text with the downloaded file of the player's language.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orchard {

class ChangeImageLanguageType : public Component {
 public:
  // A picture is loading; screen changes and fade-ins wait for it.
  static inline bool isProcessing = false;
  static inline int count = 0;

  // "title.png" stands for "title_en.png" and its siblings. Without such a file the image stays as it is.
  std::string baseFileName;

 protected:
  void OnStart() override { Start(LoadPicture()); }

 private:
  Routine<> LoadPicture();
};

}  // namespace orchard
