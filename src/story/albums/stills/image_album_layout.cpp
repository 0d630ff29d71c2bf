/*
 * Assembles the still album and wires its parts together. A tab changes both the resident scene
 * and the grid; the grid's lines are filled by BuildCell, and a press on a seen still opens the
 * viewer. The scene is also given the list's view, so that the resident can step aside for a long
 * grid.
 */
#include "story/albums/stills/image_album_layout.h"

#include "story/albums/album_look.h"
#include "story/albums/stills/cg_mode_qarv.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kNotYetSeen{"まだ見ていません", "Not yet seen", "Noch nicht gesehen", "Pas encore vue"};

void BuildCell(Object& line, CGmode_QARV& album, const CGmode_QARV::StillData& still) {
  // The cells already in the line set the offset: the first stands at 0, the second one mount and
  // one gap further right.
  const float left = static_cast<float>(line.ChildCount()) * (kMountSize.x + kGap);
  Object& holder = line.AddChild(still.stillID, at::MiddleLeft(left, kMountSize.x, kMountSize.y));
  const Action view = [&album, name = still.fileName] { album.CGShowStart(name); };
  // An unseen still gets no action, keeps the locked picture and shows the caption.
  Image& picture = BuildMountedStill(holder, still.enable ? view : nullptr);
  Label(*picture.Owner().Parent(), "text_noimage", kNotYetSeen, at::Bottom(56, 48, 32), kNote.Centred())
      .Owner()
      .SetActive(!still.enable);
  // A seen still whose picture cannot be found also keeps the locked picture, though it can be
  // pressed.
  if (const SpritePtr thumbnail = still.enable ? FindThumbnail(still.fileName) : nullptr) picture.sprite = thumbnail;
}

}  // namespace

void BuildImageAlbum(Object& screen) {
  auto& album = screen.Add<CGmode_QARV>();
  Object& page = Page(screen, "backdrop/orchard", 0.3f);
  ResidentScene& scene = AddResidentScene(screen, 720);
  // The album's list is looked up when a tab is shown, not when this function is made, so the list
  // may be built after the tabs. It has to be set before the first call.
  const auto showTab = [&album, &scene](int tab) {
    scene.ShowTab(tab);
    album.SetStillLine(tab);
  };
  CharacterTabs(page, "Characters", showTab, at::Top(kGap, 104, kMargin));
  album.list = BuildLazyList(page, "Stills", at::Fill(0, 128, 0, 0), kMountSize.y);
  scene.list = album.list->view;
  album.ContentLineObjectTemplate = [&album](Object& line, std::span<const CGmode_QARV::StillData> stills) {
    for (const auto& still : stills) BuildCell(line, album, still);
  };
  album.CGView = BuildStillViewer(screen, StillViewer::Variant::kAlbum);
}

}  // namespace orchard
