/*
 * Chooses the control that steering reaches. Candidates come from the topmost trap's object, or
 * from the world root without a trap; Next ranks them by direction and distance, and both Next and
 * First return the earliest that is uncovered. Cover is judged by a hit test at the control's
 * centre, with allowance for list entries scrolled out of sight. Nothing is cached, so each
 * question walks the tree as it is now.
 */
#include "engine/toolkit/navigation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/graphics/canvas.h"
#include "engine/toolkit/hit_test.h"
#include "engine/toolkit/scroll_view.h"

namespace orchard::navigation {
namespace {

template <typename T>
void CollectRunning(const Object& object, std::vector<T*>& found) {
  // A parent is added before its children and siblings keep their order; First and CurrentTrap
  // rely on this.
  if (auto* match = Running<T>(object)) found.push_back(match);
  for (const auto& child : object.ChildList()) {
    if (child->IsActive()) CollectRunning(*child, found);
  }
}

int SortOrder(const Object& object) {
  // The nearest canvas with an order of its own decides; one without it defers to its ancestors,
  // and 0 stands when none has one.
  if (const auto* canvas = Running<Canvas>(object); canvas && canvas->sortOrder) return *canvas->sortOrder;
  return object.Parent() ? SortOrder(*object.Parent()) : 0;
}

std::vector<Control*> Candidates() {
  std::vector<Control*> controls;
  CollectRunning(Scope(), controls);
  std::erase_if(controls, [](const Control* control) {
    return control->navigation == Control::Navigation::kNone || !control->IsInteractable();
  });
  return controls;
}

// The nearest list that would scroll `object` into view.
const ScrollView* ListAround(const Object& object) {
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    const auto* view = Running<ScrollView>(*above);
    // Something in a view but outside its content, such as a scroll bar, does not scroll with it,
    // so the search goes on outwards.
    if (view && view->followFocus && view->content && object.IsWithin(*view->content)) return view;
  }
  return nullptr;
}

// Lower is nearer; absent when `to` does not lie that way. Straying sideways costs more than going far.
std::optional<float> Distance(const Rect& from, const Rect& to, Direction direction) {
  constexpr float kSidewaysCost = 3;
  constexpr float kOffCentreCost = 0.05f;
  const int axis = AxisOf(direction);
  const int side = 1 - axis;
  const Vec2 between = to.Centre() - from.Centre();
  const Vec2 touching = (from.Size() + to.Size()) / 2;
  const float ahead = between[axis] * SignOf(direction);
  // The target's near edge must lie beyond the start's centre. This also rules out the starting
  // control itself, whose distance ahead is 0.
  if (ahead <= to.Size()[axis] / 2) return std::nullopt;
  const float aside = std::abs(between[side]);
  // For boxes of 100 by 40 and a move to the right, a target 150 ahead and 60 aside costs 50 + 3 *
  // 20 + 0.05 * 60 = 113, while one straight ahead at 200 costs 100 and wins.
  return ahead - touching[axis] + kSidewaysCost * std::max(0.0f, aside - touching[side]) + kOffCentreCost * aside;
}

}  // namespace

FocusTrap* CurrentTrap() {
  std::vector<FocusTrap*> traps;
  CollectRunning(WorldRoot(), traps);
  FocusTrap* top = nullptr;
  for (FocusTrap* trap : traps) {
    // On equal orders the later trap in the tree wins, matching how the hit test settles ties.
    if (!top || SortOrder(trap->Owner()) >= SortOrder(top->Owner())) top = trap;
  }
  return top;
}

Object& Scope() {
  const FocusTrap* trap = CurrentTrap();
  return trap ? trap->Owner() : WorldRoot();
}

bool IsUncovered(const Object& object) {
  const Vec2 centre = object.WorldRect().Centre();
  // A hit on a descendant counts too, since a control's own children may lie over its centre.
  if (const Object* hit = HitTest(centre); hit && hit->IsWithin(object)) return true;
  const ScrollView* list = ListAround(object);
  // An entry outside its list's view cannot be hit where it stands, so the list answers for it;
  // the recursion covers lists within lists.
  return list && !list->content->Parent()->WorldRect().Contains(centre) && IsUncovered(list->Owner());
}

Control* First() {
  for (Control* control : Candidates()) {
    if (IsUncovered(control->Owner())) return control;
  }
  return nullptr;
}

Control* Next(const Control& from, Direction direction) {
  const Rect start = from.Owner().WorldRect();
  const ScrollView* list = ListAround(from.Owner());
  // A list is walked to its end before it is left, and entered at an entry that is in sight.
  std::vector<std::tuple<int, float, Control*>> ranked;
  for (Control* control : Candidates()) {
    const Rect place = control->Owner().WorldRect();
    const auto distance = Distance(start, place, direction);
    if (!distance) continue;
    const ScrollView* its = ListAround(control->Owner());
    const bool inSight = !its || its->content->Parent()->WorldRect().Contains(place.Centre());
    // The tier outweighs distance: 0 for the same list, 1 for a control in sight, 2 for an entry
    // another list has scrolled away. An entry 500 away in the same list beats a button 20 away
    // outside it.
    ranked.emplace_back(list && its == list ? 0 : inSight ? 1 : 2, *distance, control);
  }
  std::ranges::sort(ranked, {}, [](const auto& entry) { return std::pair(get<0>(entry), get<1>(entry)); });
  // Cover is checked only after sorting, because each check walks the tree and the first success
  // ends the loop.
  for (const auto& [tier, distance, control] : ranked) {
    if (IsUncovered(control->Owner())) return control;
  }
  return nullptr;
}

}  // namespace orchard::navigation

namespace orchard {
namespace {

// Steering between controls is navigation's business, so the control's side of it lives here.
Control* Neighbour(const Control& control, Direction direction) {
  switch (control.navigation) {
    case Control::Navigation::kNone: return nullptr;
    // An explicit neighbour is taken as given, without the tests of scope, distance and cover that
    // Next makes.
    case Control::Navigation::kExplicit: return control.neighbours[static_cast<size_t>(direction)].Get();
    case Control::Navigation::kHorizontal:
      return AxisOf(direction) == 0 ? navigation::Next(control, direction) : nullptr;
    case Control::Navigation::kVertical: return AxisOf(direction) == 1 ? navigation::Next(control, direction) : nullptr;
    default: return navigation::Next(control, direction);
  }
}

}  // namespace

void Control::OnMove(Direction direction) {
  // With no neighbour, or one that is not running, the focus stays where it is.
  if (Control* next = Neighbour(*this, direction); next && next->IsRunning()) next->Select();
}

}  // namespace orchard
