/*
 * Builds the player card, the tabs of the two sides and a row for each track, and fills the
 * vectors that MusicRoom indexes. Their order ties things together: state icons follow PlayState,
 * mode icons PlayMode, pages the side, and bgmlist and titlelist the track number. The sides have
 * to exist before the tracks, since AddTrack hangs its row in the page of its side.
 */
#include "story/galleries/music/music_room_layout.h"

#include "core/translation.h"
#include "engine/base/strings.h"
#include "story/albums/album_look.h"
#include "story/galleries/gallery_frame.h"
#include "story/galleries/music/music_room.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kMusicRoom{"音楽室", "Music room", "Musikzimmer", "Salon de musique"};
constexpr Caption kSides[] = {{"A面", "Side A", "Seite A", "Face A"}, {"B面", "Side B", "Seite B", "Face B"}};
// The position here is the track number and so decides the file and the read flag: the first title
// belongs to BGM_01, and a title put in between would shift those after it.
constexpr Caption kTracks[] = {
    {"館の一日", "A Day at Quillmoor", "Ein Tag in Quillmoor", "Un jour à Quillmoor"},
    {"言えないこと", "Things Left Unsaid", "Was ungesagt blieb", "Ce qu’on n’ose dire"},
    {"いたずらの気配", "Up to Something", "Etwas im Schilde", "Un air de malice"},
    {"星空の下で", "Under the Stars", "Unter den Sternen", "Sous les étoiles"},
    {"果樹園からの手紙", "A Letter from the Orchard", "Ein Brief aus dem Obstgarten", "Une lettre du verger"},
};
// Tracks 0 to 2 go on side 0, and 3 and 4 on side 1. The two sides hold six; a track 6 would index
// past pageObjects.
constexpr int kTracksPerSide = 3;
constexpr std::string_view kStateIcons[] = {"stop", "graphic_eq", "pause"};
constexpr std::string_view kModeIcons[] = {"trending_flat", "playlist_play", "repeat_one", "shuffle"};

void BuildRecord(Object& player, MusicRoom& room) {
  Object& record = Picture(player, "Record", "ui/record", at::TopCentre(24, 360, 360)).Owner();
  for (const std::string_view icon : kStateIcons) {
    // The three icons lie on the same spot of the record, and UpdatePlayState shows one.
    room.playStateIcon.emplace_back(Icon(record, std::string(icon), icon, at::Size(56, 56), kWhite).Owner());
  }
  room.PlayingTitle = Label(player, "PlayingTitle", "", at::Top(392, 56, kMargin), kTitle);
  Ornament(player, at::TopCentre(452, 320, 16));
}

void BuildModes(Object& row, MusicRoom& room) {
  Object& modes = Shape(row, "Mode", at::Size(304, kTouch), kMist, {.radius = kRound}).Owner();
  for (const std::string_view icon : kModeIcons) {
    // The count before this icon is added is its mode, 0 to 3.
    const auto playMode = static_cast<MusicRoom::PlayMode>(room.modeIcon.size());
    // The last starts at 8 + 72 * 3 = 224 and ends at 296, which leaves 8 at the right of the 304
    // wide bar.
    const Placement place = at::MiddleLeft(8 + 72 * static_cast<float>(playMode), 72, 72);
    Object& mode = Shape(modes, std::string(icon), place, kMist, {.radius = kRound}).Owner();
    // No click sound, because SetMode plays one itself.
    MakeButton(mode, [&room, playMode] { room.SetMode(playMode); }, Sound::kNone);
    Icon(mode, "Off", icon, at::Size(36, 36), kFadedInk);
    Object& lit = Shape(mode, "On", at::Fill(), kInk, {.radius = kRound}).Owner();
    Icon(lit, "Icon", icon, at::Size(36, 36), kWhite);
    room.modeIcon.emplace_back(lit);
  }
  ShowOnly(room.modeIcon, MusicRoom::kOnce);
}

void BuildPlayer(Object& page, MusicRoom& room) {
  Object& player = Card(page, "Player", at::Top(kMargin, 608, kMargin));
  Border(player, kGold.WithAlpha(0.55f), 10, 12, 1.5f);
  BuildRecord(player, room);
  Object& row = Row(player, "Controls", at::Bottom(kMargin, kTouch));
  // One button with both icons, because PlayBGM pauses or resumes when the chosen track is already
  // the current one.
  Object& play = Shape(row, "Play", at::Size(160, kTouch), kBlossom, {.radius = kRound, .shadow = true}).Owner();
  MakeButton(play, [&room] { room.PlayChosen(); }, Sound::kNone);
  Icon(play, "Play", "play_arrow", at::Centre(-20, 0, 48, 48), kWhite);
  Icon(play, "Pause", "pause", at::Centre(20, 0, 44, 44), kWhite);
  IconButton(row, "Stop", "stop", [&room] { room.StopBGM(); }, kIconButtonSize, {.sound = Sound::kCancel});
  BuildModes(row, room);
}

void AddSide(Object& page, Object& tabs, MusicRoom& room, int side) {
  const std::string name = "Side" + std::to_string(side + 1);
  Object& tab = SecondaryButton(tabs, name, kSides[side], [&room, side] { room.ShowPage(side); }, kButtonSize,
                                {.sound = Sound::kNone})
                    .Owner();
  Object& lit = Shape(tab, "On", at::Fill(), kInk, {.radius = kRound}).Owner();
  Label(lit, "Label", kSides[side], at::Fill(), kStrong.Sized(28).In(kWhite).Centred());
  // The lit copy covers the whole tab, so showing it is enough to mark the side.
  room.pageButtonObjects.emplace_back(lit)->SetActive(side == 0);
  room.pageObjects.emplace_back(Column(page, name + "Tracks", at::Fill(kMargin, 784, kMargin, 0)))
      ->SetActive(side == 0);
}

void AddTrack(MusicRoom& room, int no) {
  const std::string file = room.bgmlist.emplace_back(ToLower(MusicRoom::GetBGMFileName(no)));
  Object& entry = room.pageObjects[no / kTracksPerSide]->AddChild(file, at::Top(0, kAlbumRowHeight));
  const AlbumRow row{.icon = "music_note", .locked = !MusicRoom::IsUnlocked(no), .hint = "play_arrow"};
  BuildAlbumRow(entry, row, [&room, no, file] {
    // Goes first, as PlayBGM takes the title and the played mark from bgmNo. On a locked track it
    // changes nothing, and PlayBGM only gives the error sound.
    room.SetBGMNo(no);
    room.PlayBGM(file);
  });
  auto& title = entry.Find("Button/Text")->Add<MusicRoom_AlreadyReadCheck>();
  title.showtext = room.titlelist.emplace_back(kTracks[no].Now());
  title.hidetext = Translated("？？？");
  title.filename = file;
}

}  // namespace

void BuildMusicRoom(Object& screen) {
  const GalleryFrame frame = BuildGalleryFrame(screen, kMusicRoom, "backdrop/workshop_evening", 0.15f);
  auto& room = screen.Add<MusicRoom>();
  room.commonUI = frame.panels.show;
  // Stops the music on leaving, besides what the frame's own callback does.
  frame.back.onClick.Connect([&room] { room.StopBGM(); });
  BuildPlayer(frame.page, room);
  Object& tabs = Row(frame.page, "Sides", at::Top(672, kTouch));
  for (int side = 0; side < std::ssize(kSides); ++side) AddSide(frame.page, tabs, room, side);
  for (int no = 0; no < std::ssize(kTracks); ++no) AddTrack(room, no);
}

}  // namespace orchard
