// A character's picture, with one of the lines that the server has for the home screen.
#pragma once

#include "core/records/features.h"
#include "engine/graphics/image.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/text/text.h"

namespace orchard {

class HomeCommentScript : public Component {
 public:
  enum class Type {
    Type_A,  // picture, comment and voice of a line
    Type_B,  // only the selected character's picture from `charaImageFileNames`
  };

  Type type = Type::Type_A;
  Handle<Image> characterImage;
  Handle<Text> commentText;
  std::vector<std::string> charaImageFileNames;
  // Given the character's number whenever a line is shown.
  Signal<int> onSpoke;

  // Shows and plays a random line of the present character, if there is one.
  void InitVoiceDataList();
  void CharacterImageSet();
  void PlayVoice();
  // On to the next (1) or previous (-1) character that has lines.
  void CharacterChange(int add);

 private:
  void OnCreate() override;
  void Search(int add);

  std::vector<QARVMainSystem::HomeVoiceData> voiceDataList;
  int characterNo = 0;
  int random = 0;
};

// Shows that picture of the interface bundles at its own size; without such a picture the image is switched off.
void ShowInterfacePicture(Image& image, std::string_view fileName);

}  // namespace orchard
