/*
 * Builds strips of word tabs or face tabs around a TabManager. Tabs and FaceTabs make the strip
 * with AddStrip, choose a row to hold the tabs and fill it one by one. AddTab makes the part
 * common to both kinds, the button, the two looks and the badge, and appends it to the manager's
 * list; AddWordTab and AddFaceTab then fill the looks. A tab's index is its place in that list, so
 * the order of adding is the order that the callback reports.
 */
#include "ui/kit/tabs.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"
#include "ui/kit/carousel.h"
#include "ui/kit/containers.h"
#include "ui/kit/indicators.h"
#include "ui/kit/residents.h"
#include "ui/kit/surfaces.h"

namespace orchard::kit {
namespace {

constexpr Caption kAll{"全員", "All", "Alle", "Tous"};
constexpr int kResidentTabs = std::ssize(kResidents);
constexpr float kInset = 8;

// Gives the words of every tab in a strip one size, that of the tab that has to shrink most, so that a long word does
// not stand out smaller than its neighbours.
class EvenWords : public Component {
 public:
  void Add(Text& label) {
    // The last label added sets the base for all, so the labels of a strip should start at one
    // size.
    base_ = label.fontSize;
    labels_.emplace_back(label);
  }

 private:
  void OnLateUpdate() override {
    float size = base_;
    for (const Handle<Text>& label : labels_) {
      const float room = label->Owner().ActualSize().x;
      // Scales the present width back to the base size, so the result does not depend on earlier
      // shrinking. With base 26 and room 100, a word 130 wide gives 26 * 100 / 130 = 20; at size
      // 20 it measures about 100, which again counts as 130.
      const float wanted = label->PreferredWidth() * base_ / label->fontSize;
      if (label->Owner().IsActive() && room > 0 && wanted > room) size = std::min(size, base_ * room / wanted);
    }
    size = std::floor(size);
    // Inactive labels are not measured but do get the size, so a word keeps it when its tab is
    // chosen. The label's own minimum, 18.2 for a size of 26, still holds.
    for (const Handle<Text>& label : labels_) label->fontSize = std::max(size, label->minFontSize);
  }

  std::vector<Handle<Text>> labels_;
  float base_ = 0;
};

TabManager& AddStrip(Object& parent, std::string name, const Placement& place, TabAction onChange) {
  auto& manager = parent.AddChild(std::move(name), place).Add<TabManager>();
  // Connected before there are any tabs, so that the choice of the first one is reported too.
  manager.onChanged.Connect(std::move(onChange));
  return manager;
}

Object& EvenRow(Object& strip, float margin) {
  Object& row = Row(strip, "Tabs", at::Fill(margin, 0, margin, 0), 0);
  row.Get<RowLayout>()->shareLength = true;
  return row;
}

// The arrows step through the tabs, not through the pages. A little gap keeps the tabs clear of them.
Object& ScrollingRow(TabManager& manager, int visible) {
  Object& strip = manager.Owner();
  const CarouselOptions bare{.visible = visible, .spacing = 0, .arrows = false, .dots = false};
  manager.myScroll = Carousel(strip, "Tabs", at::Fill(kTouch + kInset / 2, 0, kTouch + kInset / 2, 0), bare);
  // The inner function copies the number and refers to the manager itself, so it stays valid after
  // `step` is gone. The buttons are children of the manager's own object.
  const auto step = [&manager](int add) { return [&manager, add] { manager.AddNumChangeTab(add); }; };
  IconButton(strip, "Previous", "chevron_left", step(-1), at::MiddleLeft(0, kTouch, kTouch), {.sound = Sound::kSelect});
  IconButton(strip, "Next", "chevron_right", step(1), at::MiddleRight(0, kTouch, kTouch), {.sound = Sound::kSelect});
  return *manager.myScroll->Content;
}

// Its two looks are left for the caller to fill.
TabManager::Tab AddTab(TabManager& manager, Object& row, std::string name, const Placement& look) {
  Object& root = row.AddChild(std::move(name));
  // Taken before the tab is appended below, so it equals the tab's place in the list: the third
  // tab gets 2. Reordering the list later would make the buttons choose the wrong tabs.
  const int index = static_cast<int>(manager.tabList.size());
  Button& button = MakeButton(root, [&manager, index] { manager.ChangeTab(index); }, Sound::kSelect);
  button.targetGraphic = Shape(root, "Shade", look, kInk, {.radius = kRound});
  button.colors = {kClear, kWhite.WithAlpha(0.05f), kWhite.WithAlpha(0.14f), kClear};
  button.targetGraphic->tint = kClear;
  const TabManager::Tab tab{root, root.AddChild("ON", look), root.AddChild("OFF", look), Badge(root, "Icon")};
  tab.Icon->position = {-2, -2};
  tab.Icon->SetActive(false);
  // A new tab looks unchosen, with OFF left active; switching the looks is left to the manager.
  tab.ON->SetActive(false);
  manager.tabList.push_back(tab);
  return tab;
}

void AddWordTab(TabManager& manager, Object& row, const TabWords& entry) {
  const TabManager::Tab tab = AddTab(manager, row, entry.name, at::Fill(0, kInset, 0, kInset));
  const Placement inside = at::Fill(8, 2, 8, 2);
  Paint(*tab.ON, kInk, {.radius = kRound});
  // One for the whole strip: the first word tab creates it and the later ones join it.
  auto* even = manager.Owner().Get<EvenWords>();
  if (!even) even = &manager.Owner().Add<EvenWords>();
  for (const bool chosen : {true, false}) {
    Text& label = Label(chosen ? *tab.ON : *tab.OFF, "Label", entry.words, inside,
                        kStrong.In(chosen ? kWhite : kFadedInk).Centred());
    // Kept on one line, so that a long word is shrunk by EvenWords instead of being broken.
    label.wrap = false;
    even->Add(label);
  }
}

// Character 0 stands for all of them.
void AddFaceTab(TabManager& manager, Object& row, int character, float side) {
  const std::string name(character > 0 ? kResidents[character - 1].name.en : "All");
  const TabManager::Tab tab = AddTab(manager, row, name, at::Size(side, side));
  const Color accent = Accent(character);
  for (const bool chosen : {true, false}) {
    Object& look = chosen ? *tab.ON : *tab.OFF;
    // The chosen face is larger. At a side of 104 its rim is 104 wide and its picture 94;
    // otherwise they are 92 and 86.
    const float margin = chosen ? 0 : 6;
    Shape(look, "Rim", at::Fill(margin), chosen ? accent : kPaper, {.radius = kRound, .shadow = true});
    const Placement inside = at::Fill(margin + (chosen ? 5 : 3));
    Shape(look, "Ground", inside, Lerp(kWhite, accent, 0.2f), {.radius = kRound});
    if (character == 0) {
      Label(look, "Label", kAll, inside, kStrong.Sized(24).In(chosen ? accent : kFadedInk).Centred());
      continue;
    }
    // The English name in lower case must match the picture's name, as "Ren" does for
    // "portrait/ren_icon".
    Image& face = Picture(look, "Face", "portrait/" + ToLower(name) + "_icon", inside);
    // Half the width makes a circle. It is measured once, which suffices because the look has a
    // fixed size.
    face.cornerRadius = face.Owner().ActualSize().x / 2;
    face.color.a = chosen ? 1 : 0.7f;
  }
}

// From character `first` on; "All" follows the last resident.
TabManager& FaceTabs(Object& parent, std::string name, TabAction onChange, const Placement& place, int first,
                     int count) {
  const BuildScope building;
  TabManager& manager = AddStrip(parent, std::move(name), place, std::move(onChange));
  Object& row = EvenRow(manager.Owner(), 0);
  const Vec2 room = row.ActualSize();
  // The faces stay square and fit both ways: in a row of 656 by 104, six tabs get 104, but seven
  // get 656 / 7, about 93.7.
  const float side = std::min(room.y, room.x / static_cast<float>(count));
  // Counts round through 0 to 6. Starting at 1 with seven tabs gives 1 to 6 and then 7 % 7 = 0,
  // which is "All".
  for (int tab = 0; tab < count; ++tab) AddFaceTab(manager, row, (first + tab) % (kResidentTabs + 1), side);
  return manager;
}

}  // namespace

TabManager& Tabs(Object& parent, std::string name, const std::vector<TabWords>& tabs, TabAction onChange,
                 const Placement& place, const TabOptions& options) {
  const BuildScope building;
  TabManager& manager = AddStrip(parent, std::move(name), place, std::move(onChange));
  manager.tabNo = options.first;
  Paint(manager.Owner(), kPaper, {.radius = kRound, .shadow = true});
  // With `visible` at 4, four tabs still share the width evenly, and a fifth makes the strip
  // scroll.
  const bool scrolls = options.visible > 0 && std::ssize(tabs) > options.visible;
  Object& row = scrolls ? ScrollingRow(manager, options.visible) : EvenRow(manager.Owner(), kInset);
  for (const TabWords& tab : tabs) AddWordTab(manager, row, tab);
  return manager;
}

// With "All" the tab's index equals the character number; without it, index 0 is character 1.
TabManager& CharacterTabs(Object& parent, std::string name, TabAction onChange, const Placement& place, bool withAll) {
  return FaceTabs(parent, std::move(name), std::move(onChange), place, withAll ? 0 : 1, kResidentTabs + withAll);
}

// Here index 0 is character 1 and index 6 is "All".
TabManager& CharacterTabsThenAll(Object& parent, std::string name, TabAction onChange, const Placement& place) {
  return FaceTabs(parent, std::move(name), std::move(onChange), place, 1, kResidentTabs + 1);
}

}  // namespace orchard::kit
