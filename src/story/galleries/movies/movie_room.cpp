/*
 * Gives each movie button either Watch or an error sound, by the movie's read flag. Watch leaves
 * the button's index in the static returnfocus, which outlives the room, and the next OnStart puts
 * the focus back there.
 */
#include "story/galleries/movies/movie_room.h"

#include "core/play/movie_request.h"
#include "engine/base/strings.h"
#include "story/galleries/gallery_frame.h"
#include "ui/utilities/native_sprite.h"

namespace orchard {
namespace {

void Lock(Button& button, Object& picture, const SpritePtr& noImage) {
  // A locked button still takes clicks, and answers them with the error sound.
  button.onClick.Connect([] { kit::PlaySound(kit::Sound::kError); });
  ShowAtNativeSize(picture.Get<Image>(), noImage);
}

}  // namespace

void MovieRoom::OnCreate() {
  for (int movie = 0; movie < std::ssize(Buttons); ++movie) {
    Button& button = *Buttons[movie];
    // Buttons and filename run in parallel; at() throws when a button has no file name.
    if (ReadFlags::IsSet(ReadFlags::AlreadyRead_Movie, FileStem(filename.at(movie)))) {
      button.onClick.Connect([this, movie] { Watch(movie); });
    } else {
      Lock(button, button.Owner(), noImage);
    }
  }
}

void MovieRoom::OnStart() {
  // Taken and reset in one step, so a later visit without a movie keeps the normal start focus.
  const int movie = std::exchange(returnfocus, -1);
  if (movie < 0) return;
  setfocusbutton->SetEnabled(false);
  Buttons.at(movie)->Select();
}

void MovieRoom::Watch(int movie) {
  commonui_Hide->PlayMovie(filename[movie]);
  kit::PlaySound(kit::Sound::kOk);
  CommonUI::SetMovieReturnScene("MovieRoom");
  commonui_Show->ChangeUI(commonui_Hide->Owner());
  SetReturnFocus(movie);
  setfocusbutton->SetfocusValue(Buttons[movie]);
  SetMoviePlayerMode();
}

void MovieRoom::SetMoviePlayerMode() { MovieRequest::moviePlayerMode = MovieRequest::kBonusMode; }

void MovieRoom_AlreadyReadCheck::OnCreate() {
  if (!AnySeen(ReadFlags::AlreadyRead_Movie, filename, ',')) Lock(*button, Owner(), noImage);
}

void MovieRoom_AlreadyReadNumCheck::OnCreate() {
  Owner().Get<Text>()->text = std::to_string(CountSeen(ReadFlags::AlreadyRead_Movie, filenames, ','));
}

}  // namespace orchard
