// The one modal dialog of the game. It never touches the input gate. Its panels are in ui/dialog/.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace orchard {

// A form that is asked for while another is up waits for its turn.
class MyDialog : public Component {
 public:
  enum class POPSIZE { SS, S, M, L, LL };

  struct Lettering {
    int fontSize;
    float lineSpacing;
    int titleFontSize;
    float titleLineSpacing;
  };
  static constexpr Lettering kDefaultLettering{24, 1, 36, 1};

  // The file service creates it and publishes it as `FileManager::myDialog`.
  static inline Handle<MyDialog> shared;

  // The decision forms end when the player has decided and the panel has faded out. The first two return the answer.
  Routine<bool> ShowDialogYESNO(std::string text, std::string titleText = "", POPSIZE popsize = POPSIZE::M,
                                Lettering lettering = kDefaultLettering);
  // The same, and `onYes` runs the moment the player taps YES, before the panel fades: for what must be kept however
  // soon the game ends after the answer.
  Routine<bool> ShowDialogYESNO(std::string text, std::function<void()> onYes);
  Routine<bool> ShowDialogSURENO(std::string text, std::string titleText = "", POPSIZE popsize = POPSIZE::M,
                                 Lettering lettering = kDefaultLettering);
  // True to try again, false to go back to the title.
  Routine<bool> ShowDialogRETRY(std::string text, std::string titleText);
  Routine<> ShowDialogOK(std::string text);
  Routine<> ShowDialogCLOSE(std::string text, std::string titleText = "", POPSIZE popsize = POPSIZE::M);
  // The wait notice stays up until it is hidden.
  Routine<> ShowDialogNOTIFY(std::string text);
  Routine<> HideDialogNOTIFY();
  Routine<> ShowInterstitial();

  void DecideYESNO(bool flag);
  void DecideOK() { decide = true; }
  void DecideCLOSE() { decide = true; }
  bool GetReturnYESNO() const { return retFlag; }
  bool GetShowDialog() const { return formUp_ || noticeUp_; }

 protected:
  enum class Panel {
    kYesNo,
    kYesNoSmall,
    kYesNoLarge,
    kOk,
    kSureNo,
    kRetry,
    kClose,
    kCloseSmall,
    kCloseLarge,
    kNotify,
    kAdvert
  };

  struct Content {
    std::string text;
    std::string title;
    std::optional<Lettering> lettering;
  };

  // Shows the panel and begins its fade-in.
  virtual void Open(Panel panel, const Content& content) = 0;
  virtual void BeginFadeOut(Panel panel) = 0;
  virtual bool FadeEnded(Panel panel) const = 0;
  virtual void Hide(Panel panel) = 0;

 private:
  class FormGuard;

  Routine<bool> Decision(Panel panel, Content content, std::function<void()> onYes = {});
  Routine<> FadeOut(Panel panel);

  bool retFlag = false;
  bool decide = false;
  bool formUp_ = false;
  bool noticeUp_ = false;
};

}  // namespace orchard
