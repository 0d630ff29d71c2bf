// The main buttons of the pad title's two layers.
#pragma once

#include "assets/panels/common_ui.h"
#include "engine/input/input.h"
#include "ui/utilities/visibility.h"

namespace orchard {

// From the start layer to the list.
class TitlePushStart : public Component {
 public:
  Handle<Object> Title1;
  Handle<Object> Title1Show;
  Handle<Object> Title2;
  Handle<Object> Title2Show;
  Handle<CommonUI> CanvasCommonUI;
  std::string sysvoice;

  void PushStart() const {
    // The list would take the same press for a choice.
    input::Swallow("Circle");
    CommonUI::PlaySysSE("sysse_ok");
    CommonUI::PlaySysVoice(sysvoice);
    SetShown({Title1, Title1Show}, false);
    SetShown({Title2, Title2Show}, true);
    CanvasCommonUI->AutoMovieDisable();
  }
};

// From the list to the home screen.
class TitlePushStart2 : public Component {
 public:
  Handle<CommonUI> commonUI_hide;
  Handle<CommonUI> commonUI_show;
  Handle<Object> hideobj;

  void PushStart() const {
    CommonUI::PlaySysSE("sysse_ok");
    commonUI_hide->SetNextScene("Home");
    commonUI_show->ChangeUI(*hideobj);
  }
};

}  // namespace orchard
