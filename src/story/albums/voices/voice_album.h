// The voice album: each character's voices, with a mark on those that have not been heard.
#pragma once

#include "core/answers.h"
#include "story/albums/lazy_list.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

class VoiceAlbum : public Component {
 public:
  Handle<TabManager> TAB1;
  Handle<LazyList> list;
  // Builds the child "Button", with its mark "Button/Icon".
  std::function<void(Object& entry, const QARVMainSystem::AlbumVoiceData& voice, kit::Action press)>
      voice_frame_template;
  // Its parent is shown while it says something.
  Handle<Text> commingSoonText;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void TabIconUpdate();
  void InitVoiceList();
  Routine<> PlayVoice(QARVMainSystem::AlbumVoiceData voiceData, Handle<Object> newIcon);

  int tab1No = 0;
};

}  // namespace orchard
