/*
 * Builds the map screen and hands its parts to `Map`, which decides later which of them are
 * visible. The pins are made without an action, because `Map::Offer` connects one only to the
 * points that the script offers. The heading, the hint and the buttons stand on the page of the
 * `show` panel, apart from the map picture and its pins.
 */
#include "scenario/map/map_layout.h"

#include "assets/panels/panel_layout.h"
#include "engine/storage/resources.h"
#include "scenario/map/map.h"
#include "scenario/reading/play_exits.h"
#include "scenario/script/script_source.h"
#include "ui/kit/kit.h"
#include "ui/kit/residents.h"

namespace orchard {
namespace {

constexpr Caption kTitle{"どこへ行く？", "Where to?", "Wohin geht es?", "Où aller ?"};
constexpr Caption kPick{"行き先を選んでください", "Choose a place", "Wähle einen Ort", "Choisissez un lieu"};
constexpr Caption kGo{"ここへ行く", "Go there", "Hingehen", "Y aller"};

struct Spot {
  Vec2 position;  // of the pin's tip, from the map's top left corner
  Caption name;
};

// The order counts: `Map::Offer` gives the first spot the first item of the script's selection,
// and so on. Moving a row would lead its pin to another place's scenario.
constexpr Spot kVillage[] = {{{170, 350}, {"果樹園", "Orchard", "Obstgarten", "Verger"}},
                             {{230, 590}, {"クイルムーア館", "Quillmoor House", "Haus Quillmoor", "Maison Quillmoor"}},
                             {{552, 300}, {"天文台", "Observatory", "Sternwarte", "Observatoire"}},
                             {{550, 650}, {"湖", "Lake", "See", "Lac"}},
                             {{510, 880}, {"工房", "Workshop", "Werkstatt", "Atelier"}},
                             {{240, 1060}, {"駅", "Station", "Bahnhof", "Gare"}}};

Map::MapDataSelectPoint BuildPoint(Object& map, const Spot& spot, int index) {
  // The pin is centred in the 224 wide point, starts 8 below its top and is 140 high, so its tip
  // lies at 112, 148 within the point. For the orchard at 170, 350 the point therefore starts at
  // 58, 202.
  const Placement place = at::TopLeft(spot.position.x - 112, spot.position.y - 148, 224, 208);
  Object& point = map.AddChild("Point" + std::to_string(index), place);
  Image& pin = kit::Picture(point, "Pin", "map/pin", at::TopCentre(8, 112, 140));
  Image& icon = kit::Picture(pin.Owner(), "CharaIcon", SpritePtr(), at::TopCentre(14, 84, 84));
  // Half of the side of 84, which makes the picture a circle.
  icon.cornerRadius = 42;
  Image& mark = kit::Picture(pin.Owner(), "SupIcon", "map/mark", at::TopRight(-14, -6, 48, 48));
  Object& plate = kit::Shape(point, "Plate", at::Bottom(8, 48, 8), kit::kPaper, {.radius = 24, .shadow = true}).Owner();
  kit::Label(plate, "Name", spot.name, at::Fill(8, 0, 8, 0), kit::kStrong.Sized(24).Centred());
  Button& button = kit::MakeButton(point, nullptr, kit::Sound::kNone);
  button.targetGraphic = pin;
  return {button, icon, mark.Owner()};
}

Object& BuildConfirmBar(Object& screen, Map& map) {
  Object& bar = kit::Row(screen, "ConfirmBar", at::Bottom(kit::kMargin, kit::kTouch));
  // Silent, because `Map::Decide` and `Map::Cancel` play the sounds themselves, for keys as well
  // as for these buttons.
  const kit::ButtonOptions silent{.sound = kit::Sound::kNone};
  // Keys and pad stay on the picked place, where "Circle" and "Cross" do the same.
  kit::SecondaryButton(
      bar, "Back", caption::back, [&map] { map.Cancel(); }, kit::kButtonSize, silent)
      .navigation = Control::Navigation::kNone;
  kit::PrimaryButton(
      bar, "Go", kGo, [&map] { map.Confirm(); }, kit::kButtonSize, silent)
      .navigation = Control::Navigation::kNone;
  return bar;
}

// The way out when there is no place to pick: the play is marked as no longer at the map, and then
// ended.
void GiveUp() {
  ScriptSource::isAtMap = false;
  EndPlay();
}

}  // namespace

void BuildMap(Object& screen) {
  auto& map = screen.AddChild("Map").Add<Map>();
  for (const kit::Resident& resident : kit::kResidents) {
    // The order of `kResidents` has to be kept, since `Map` uses `charaIconNo` as an index into
    // this list.
    map.iconSprites.push_back(resources::Sprite(resident.Portrait("_icon")));
  }

  Map::MapDataItem& village = map.items.emplace_back(screen.AddChild("Village"));
  kit::Backdrop(*village.obj, "map/village");
  for (int index = 0; const Spot& spot : kVillage)
    village.selectPoints.push_back(BuildPoint(*village.obj, spot, index++));

  const Panels panels = BuildPanels(screen, "Main");
  map.commonUI_show = panels.show;
  map.commonUI_hide = panels.hide;
  Object& page = panels.show.Owner();
  Object& heading = kit::Card(page, "Heading", at::TopCentre(kit::kMargin, 416, 96));
  kit::Border(heading, kit::kGold, 8, 14);
  kit::Label(heading, "Title", kTitle, at::Fill(kit::kGap), kit::kTitle);
  map.pickHint = kit::Tag(page, "PickHint", kPick, at::BottomCentre(48, 400, 56), kit::kInk).Owner().Parent();
  map.confirmBar = BuildConfirmBar(page, map);
  const Placement bottom = at::BottomCentre(kit::kMargin, 320, kit::kTouch);
  // Stands in the same strip at the bottom as the confirm bar. The two do not meet: the bar needs
  // a picked place, and this button shows only when there is none to pick.
  map.leaveButton = kit::PrimaryButton(page, "Leave", caption::next, GiveUp, bottom).Owner();
}

}  // namespace orchard
