/*
 * Shows one entry of `fileList` at a time, rebuilding body and face from their templates at each
 * change. The stepping methods only settle `fileNo` and leave the drawing to `BustUpShow`.
 */
#include "stage/characters/bust_up_viewer.h"

#include <algorithm>

#include "core/qarv_main_system.h"
#include "engine/base/strings.h"
#include "stage/characters/template_cache.h"
#include "stage/faces/face_render.h"

namespace orchard {

void CommonCharacterBustUpShow::OnStart() {
  fileNo = QARVMainSystem::selectCharaNumber;
  BustUpShow();
}

void CommonCharacterBustUpShow::BustUpShow() {
  Destroy(obj);
  Destroy(faceobj);
  if (fileNo < 0 || fileNo >= std::ssize(fileList)) return;
  const File& file = fileList[fileNo];
  // A name without an extension passes, but one with another extension than a template's is
  // refused.
  if (file.FileName.empty() || (!FileExtension(file.FileName).empty() && !IsTemplateFile(file.FileName))) return;

  if (const Object* face = LoadCharacterTemplate(FaceFileFor(file.FileName, file.FaceFileName))) {
    faceobj = Instantiate(*face, *FaceCreateParent);
    SetExpression(faceobj, {.face = file.firstFaceNo});
    RefreshFace(faceobj);
  }
  if (const Object* body = LoadCharacterTemplate(file.FileName)) obj = Instantiate(*body, *CharaCreateParent);
  if (obj && faceobj) AttachFace(*obj, *faceobj);
}

void CommonCharacterBustUpShow::ChangeBustUp(int no) {
  // The outer `max` comes last so that an empty list gives 0, not -1.
  fileNo = std::max(0, std::min(no, static_cast<int>(fileList.size()) - 1));
  BustUpShow();
}

void CommonCharacterBustUpShow::ChangeBustUpAddNum(int num) {
  const int count = static_cast<int>(fileList.size());
  const int wanted = fileNo + num;
  // With five entries, 4 plus 1 goes to 0 and 0 minus 1 goes to 4.
  ChangeBustUp(wanted < 0 ? count - 1 : wanted >= count ? 0 : wanted);
}

}  // namespace orchard
