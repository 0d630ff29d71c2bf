// The title's take-over panel, which moves an account from another device onto this one.
// When the server does not know this device's account, it offers to begin again; after a take-over that the game was
// closed in, it asks for the code and password once more.
#pragma once

#include "engine/toolkit/input_field.h"

namespace orchard {

class TopManager : public Component {
 public:
  Handle<Object> DataTransferCanvas;
  Handle<InputField> inputField_id;
  Handle<InputField> inputField_password;
  Handle<Text> notes;
  Handle<Text> ReadText;

  // A device that lost its preferences opens the title with the take-over panel.
  static inline bool isTransferAsked = false;

  void ShowTransferCanvas();
  void DecideTransfer() { Start(TransferRoutine()); }
  static void ContactButton();

 private:
  enum class Outcome { kRefused, kTooSoon, kMoved };
  // What the server said of a take-over too soon: the hours to wait, and whether for too many wrong tries.
  struct Wait {
    int hours = 0;
    bool forWrongTries = false;
  };

  void OnStart() override;

  Routine<> OfferNewAccount();
  Routine<> TellTakeOverUnfinished();
  Routine<> TransferRoutine();
  Routine<Outcome> Transfer();

  Wait wait_;
};

}  // namespace orchard
