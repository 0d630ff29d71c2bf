/*
 * Builds the room with its single poster and hands the button, file name and locked picture to
 * MovieRoom, whose OnCreate reads them, so they have to be set by then.
 */
#include "story/galleries/movies/movie_room_layout.h"

#include "engine/storage/resources.h"
#include "story/galleries/gallery_frame.h"
#include "story/galleries/movies/movie_room.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kMovieRoom{"上映室", "Movie room", "Kinozimmer", "Salle de projection"};
constexpr Caption kOpening{"オープニング", "Opening", "Vorspann", "Générique"};
constexpr Caption kInvitation{"一度見たムービーを、ここでもう一度。", "Watch the movies you have seen again here.",
                              "Filme, die du gesehen hast, kannst du hier noch einmal ansehen.",
                              "Revoyez ici les films que vous avez déjà vus."};
constexpr const char* kOpeningMovie = "_jux_op";

}  // namespace

void BuildMovieRoom(Object& screen) {
  auto& room = screen.Add<MovieRoom>();
  const GalleryFrame frame = BuildGalleryFrame(screen, kMovieRoom, "backdrop/room_night", 0);
  room.commonui_Show = frame.panels.show;
  room.commonui_Hide = frame.panels.hide;
  room.noImage = resources::Sprite("ui/locked_movie");
  room.filename = {kOpeningMovie};
  // Total and seen number come from the same list, so with one file the pill reads "/ 1" after a 0
  // or 1.
  BuildTally(frame, std::ssize(room.filename)).Owner().Add<MovieRoom_AlreadyReadNumCheck>().filenames = room.filename;

  Object& card = Card(frame.page, "Programme", at::Size(560, 968));
  Border(card, kGold.WithAlpha(0.55f), 10, 12, 1.5f);
  Image& poster = Picture(card, "Opening", "ui/movie_poster", at::TopCentre(40, 480, 704));
  poster.cornerRadius = 12;
  poster.blocksPointer = true;
  // Sits on the poster's own object because Lock swaps the image there. It has no sound of its
  // own, as Watch and Lock play theirs.
  room.Buttons = {MakeButton(poster.Owner(), {}, Sound::kNone)};
  // The poster ends at 40 + 704 = 744, which leaves 16 above the title.
  Label(card, "Title", kOpening, at::Top(760, 56, kMargin), kTitle);
  Ornament(card, at::TopCentre(824, 240, 16));
  Label(card, "Note", kInvitation, at::Top(848, 88, 48), kNote.Centred());

  room.setfocusbutton = card.Add<SetFocusButton>();
  room.setfocusbutton->startfocus = room.Buttons.front();
}

}  // namespace orchard
