// Shows one character, blinking, on a screen that has no stage.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace orchard {

// Starts with the selected character's entry. Only bodies with a face that is drawn apart can be shown.
class CommonCharacterBustUpShow : public Component {
 public:
  struct File {
    std::string FileName;
    std::string FaceFileName;  // when empty, it follows from the body's
    int firstFaceNo = 0;
  };

  // Shows nothing while `fileNo` lies outside the list.
  void BustUpShow();
  // The first stops at the ends of the list; the second goes round.
  void ChangeBustUp(int no);
  void ChangeBustUpAddNum(int num);

  std::vector<File> fileList;
  Handle<Object> CharaCreateParent;
  Handle<Object> FaceCreateParent;
  Handle<Object> obj;
  Handle<Object> faceobj;
  int fileNo = 0;

 protected:
  void OnStart() override;
};

}  // namespace orchard
