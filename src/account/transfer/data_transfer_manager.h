// Prepares this device's account to be moved: sets its password once, and shows its code to whoever knows that.
#pragma once

#include "engine/toolkit/input_field.h"

namespace orchard {

class DataTransferManager : public Component {
 public:
  std::array<Handle<Text>, 8> transferTexts;
  Handle<Object> CreateCodeButton;
  Handle<Object> ConfirmCodeButton;
  Handle<Object> ConfirmCodeCanvas;
  Handle<InputField> ConfirmCodeInputField;
  Handle<Object> CreateCodeCanvas;
  Handle<InputField> CreateCodeInputField;
  Handle<InputField> CreateCodeInputFieldRetype;
  Handle<Object> CreatedCodeCanvas;
  Handle<Text> CreatedCodeText;
  Handle<Text> CreatedCodePassWord;

  // A password is set. Shows the entry button that fits.
  bool ChecktransferCode();
  void ShowCreateCodeCanvas();
  void DecideCreateCode() { Start(CreateRoutine()); }
  void ShowConfirmCodeCanvas();
  void DecideConfirmCode() { Start(ConfirmRoutine()); }
  void HideCreatedCode();
  void CodeCopyClipboard();

 private:
  void OnCreate() override;

  Routine<> CreateRoutine();
  Routine<> ConfirmRoutine();
  void ShowCreatedCode(Object& instead, std::string password);
};

}  // namespace orchard
