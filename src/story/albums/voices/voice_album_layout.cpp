/*
 * Builds the voice album's screen, with character tabs that also switch the resident in the scene,
 * and gives VoiceAlbum the template for its rows.
 */
#include "story/albums/voices/voice_album_layout.h"

#include "story/albums/album_look.h"
#include "story/albums/voices/voice_album.h"

namespace orchard {

using namespace kit;

void BuildVoiceAlbum(Object& screen) {
  auto& album = screen.Add<VoiceAlbum>();
  Object& page = Page(screen, "backdrop/orchard", 0.3f);
  ResidentScene& scene = AddResidentScene(screen, 720);
  album.TAB1 =
      CharacterTabs(page, "Characters", [&scene](int tab) { scene.ShowTab(tab); }, at::Top(kGap, 104, kMargin));
  album.list = BuildLazyList(page, "Voices", at::Fill(0, 128, 0, 0), kAlbumRowHeight,
                             {.padding = {kMargin, kGap, kMargin, kTouch + kGap}});
  // Reads the tab when a row is built; tab 0 takes accent 1. A voice not owned is locked and
  // carries no unread mark, the same test that TabIconUpdate applies to the tabs.
  album.voice_frame_template = [&album](Object& entry, const QARVMainSystem::AlbumVoiceData& voice, Action press) {
    const AlbumRow row{.text = voice.description,
                       .icon = "graphic_eq",
                       .accent = Accent(album.TAB1->tabNo + 1),
                       .locked = !voice.have,
                       .unread = voice.have && !voice.listened,
                       .hint = "volume_up"};
    BuildAlbumRow(entry, row, std::move(press));
  };
  album.commingSoonText = BuildNotice(page, "ComingSoon", "", at::Bottom(24, 96, kMargin));
}

}  // namespace orchard
