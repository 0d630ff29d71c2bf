// The residents' profiles, with the way to each one's route, synopsis and voice.
#pragma once

#include "engine/scene/object.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

class CharacterIntroductionScript : public Component {
 public:
  // The tab to come back to after a synopsis.
  static inline int retTab1No = 0;

  Handle<TabManager> TAB1;

  void StoryStart(int id) { Start(ConfirmRoute(id)); }
  void ReadArasuzi(std::string id) { Start(ReadSynopsis(std::move(id))); }
  static void PlayVoice(std::string file);

 private:
  void OnStart() override { TAB1->ChangeTab(std::exchange(retTab1No, 0)); }

  static Routine<> ConfirmRoute(int id);
  Routine<> ReadSynopsis(std::string id);
};

}  // namespace orchard
