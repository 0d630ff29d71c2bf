// A record editor that previews an image of the authoring server.
#pragma once

#include "tools/editors/record_editor.h"

namespace orchard::tools {

// Shrinks a picture until it is at most 900 wide and 300 high, in whole units.
Vec2 PreviewSize(Vec2 picture);

class IllustratedEditor : public RecordEditor {
 public:
  using RecordEditor::RecordEditor;

  Handle<InputField> inputfield_itemImageURL;
  Handle<Image> itemImage;
  Handle<Object> noImageMark;
  TexturePtr tex;

  void GetImage() { Start(GetImageProcessing()); }

 protected:
  void OnStart() override {
    RecordEditor::OnStart();
    GetImage();
  }

 private:
  Routine<> GetImageProcessing();
};

}  // namespace orchard::tools
