/*
 * Builds the scene replay room: character tabs and headings, two page arrows, and a grid of 18
 * buttons in two columns. Buttons and texts are added to the room in the same order, because
 * SceneReplayRoom addresses both by one index. Page turns from the arrows and from pad moves meet
 * in AddScenarioPage. The links for the pad are set after the grid is complete, since they point
 * to buttons further on.
 */
#include "story/galleries/scenes/scene_replay_room_layout.h"

#include <fmt/core.h>

#include "common/look/residents.h"
#include "story/albums/album_look.h"
#include "story/galleries/gallery_frame.h"
#include "story/galleries/scenes/scene_replay_room.h"
#include "ui/pad/move_events.h"
#include "ui/pad/start_focus.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kScenes{"シーン再生", "Scene replay", "Szenen", "Scènes"};
constexpr Vec2 kSceneSize{320, 92};

// The index runs down the left column and then down the right one: index 10 is column 1, row 1,
// and is named "bt11".
void AddSceneButton(Object& grid, SceneReplayRoom& room, int index) {
  const int column = index / SceneReplayRoom::kRows;
  const int row = index % SceneReplayRoom::kRows;
  const Placement place =
      at::TopLeft(column * (kSceneSize.x + kGap), row * (kSceneSize.y + 8), kSceneSize.x, kSceneSize.y);
  Button& button = CardButton(grid, fmt::format("bt{:02}", index + 1), {}, place);
  // An empty place lets the scene behind it show.
  button.colors.disabled = kClear;
  room.buttons.emplace_back(button);
  room.buttonTexts.emplace_back(
      Label(button.Owner(), "Text", "", at::Fill(12, 4, 12, 4), kHeading.Sized(22).Centred()));

  // Lets a pad move turn the page. The left column stands for the way back and the right column
  // for the way on; the three functions give the current page, the last page and the turn itself.
  auto& turn = button.Owner().Add<ChangePageButtonEvent>();
  turn.isLeft = column == 0;
  turn.isRight = column == 1;
  turn.sceneReplayRoom = {[&room] { return room.GetScenarioPage(); }, [&room] { return room.GetScenarioPageMax(); },
                          [&room](int step) { room.AddScenarioPage(step); }};
}

// A move outwards reaches no other control, since it turns the page.
void LinkForPad(const SceneReplayRoom& room, Button& back) {
  constexpr int kRows = SceneReplayRoom::kRows;
  for (int index = 0; index < SceneReplayRoom::kPerPage; ++index) {
    Button& button = *room.buttons[index];
    // Returns a reference to the neighbour's slot, so that the lines below can assign to it.
    const auto towards = [&button](Direction direction) -> auto& {
      return button.neighbours[static_cast<size_t>(direction)];
    };
    button.navigation = Control::Navigation::kExplicit;
    // Pairs the two columns row by row: 3 leads to 12, and (12 + 9) % 18 leads back to 3.
    towards(index < kRows ? Direction::kRight : Direction::kLeft) =
        room.buttons[(index + kRows) % SceneReplayRoom::kPerPage];
    // The top row of both columns leads up to the back button; the bottom row gets no neighbour
    // below.
    towards(Direction::kUp) = index % kRows > 0 ? *room.buttons[index - 1] : back;
    if (index % kRows < kRows - 1) towards(Direction::kDown) = room.buttons[index + 1];
  }
}

Object& AddPageMark(Object& page, SceneReplayRoom& room, int step) {
  const Placement place = step < 0 ? at::TopLeft(24, 128, kTouch, kTouch) : at::TopRight(24, 128, kTouch, kTouch);
  return IconButton(page, step < 0 ? "Previous" : "Next", step < 0 ? "chevron_left" : "chevron_right",
                    [&room, step] { room.AddScenarioPage(step); }, place, {.sound = Sound::kNone})
      .Owner();
}

}  // namespace

void BuildSceneReplayRoom(Object& screen) {
  auto& room = screen.Add<SceneReplayRoom>();
  const GalleryFrame frame = BuildGalleryFrame(screen, kScenes, "backdrop/orchard", 0.3f);
  Object& page = frame.page;
  ResidentScene& scene = AddResidentScene(screen, 440);
  const auto showCharacter = [&room, &scene](int tab) {
    scene.ShowTab(tab);
    // AddCharaPage takes a step, not a page: from 1 to 4 it is 3. The test keeps the signal below
    // from starting another change, as charaPage is already updated when it is emitted.
    if (tab != room.GetCharaPage()) room.AddCharaPage(tab - room.GetCharaPage());
  };
  TabManager& tabs = CharacterTabs(page, "Characters", showCharacter, at::Top(24, 104, kMargin));
  room.charaPageChanged.Connect([&tabs](int tab) { tabs.ChangeTab(tab); });

  room.charaPageObject = BuildNameTags(page);
  for (int character = 1; character <= kResidentCount; ++character) {
    // Characters count from 1, but their lists are stored from 0, in the same order as the tabs.
    room.replaylistpath.push_back("replay/" + ResidentOf(character).prefix + Config::GetLanguage());
  }
  room.pageL = AddPageMark(page, room, -1);
  room.pageR = AddPageMark(page, room, 1);

  Object& grid = page.AddChild("Scenes", at::Fill(kMargin, 224, kMargin, kMargin));
  for (int index = 0; index < SceneReplayRoom::kPerPage; ++index) AddSceneButton(grid, room, index);
  // Reads all 18 places of room.buttons, so the loop above must have filled them.
  LinkForPad(room, frame.back);
  grid.Add<SetFocusButton>().startfocus = room.buttons.front();
}

}  // namespace orchard
