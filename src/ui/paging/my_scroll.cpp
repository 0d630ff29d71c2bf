/*
 * Drags, wheel turns and direct calls all end in one page number, `num_`, from which
 * `ScrollUpdate` places the view and `ButtonUpdate` sets indicators and arrows. `prevnum_` is
 * replaced together with `num_`, so one indicator can be cleared and another set without walking
 * the list. `ReadPage` goes the other way, from the view's position to a page.
 */
#include "ui/paging/my_scroll.h"

#include <algorithm>
#include <cmath>

namespace orchard {
namespace {

void ShowArrow(const Handle<Button>& arrow, bool shown) {
  if (arrow) arrow->Owner().SetActive(shown);
}

void Mark(const std::vector<Handle<Button>>& indicators, int page, bool current) {
  if (page >= 0 && page < std::ssize(indicators) && indicators[page]) indicators[page]->interactable = current;
}

}  // namespace

void MyScroll::OnCreate() {
  if (Content) max_ = static_cast<float>(Content->ChildCount()) - diff;
}

int MyScroll::InRange(int page) const {
  const int last = std::max(0, GetMax());
  if (page < 0) return Loop ? last : 0;
  if (page > last) return Loop ? 0 : last;
  return page;
}

void MyScroll::SetNum(int page) {
  // With `max_` at 0 or below everything fits on one page, so any request becomes page 0.
  prevnum_ = std::exchange(num_, max_ > 0 ? page : 0);
  ScrollUpdate();
  ButtonUpdate();
}

void MyScroll::ButtonInit() {
  for (int page = 0; page < std::ssize(buttons); ++page) Mark(buttons, page, page == num_);
}

void MyScroll::ButtonUpdate() {
  // Clearing comes first: when the page has not changed, both lines touch the same indicator and
  // it must end up current.
  Mark(buttons, prevnum_, false);
  Mark(buttons, num_, true);
  for (const auto& back : {leftButton, topButton}) ShowArrow(back, Loop || num_ > 0);
  for (const auto& on : {rightButton, bottomButton}) ShowArrow(on, Loop || static_cast<float>(num_) < max_);
}

void MyScroll::ScrollUpdate() {
  const float share = max_ > 0 ? static_cast<float>(num_) / max_ : 0;
  if (View().vertical) {
    // A vertical view has position 1 at the top. With `max_` 4, page 1 gives a share of 0.25 and a
    // position of 0.75.
    View().SetVerticalPosition(1 - share);
  } else if (View().horizontal) {
    View().SetHorizontalPosition(share);
  }
}

void MyScroll::ReadPage() {
  const ScrollView& view = View();
  if (!view.vertical && !view.horizontal) return;
  // The clamp bounds the value before it becomes an int, yet leaves room for overshoot: with
  // `max_` 4, a horizontal 1.25 reads as page 5, which `InRange` turns into 0 with `Loop` and 4
  // without.
  const float pos = std::clamp(view.vertical ? view.VerticalPosition() : view.HorizontalPosition(), -1.0f, 2.0f);
  // Halves go to the even page.
  const float nearest = std::nearbyint(view.vertical ? max_ - max_ * pos : max_ * pos);
  prevnum_ = std::exchange(num_, InRange(static_cast<int>(nearest)));
}

void MyScroll::OnDrag(const PointerEvent&) {
  ReadPage();
  ButtonUpdate();
}

void MyScroll::OnEndDrag(const PointerEvent&) {
  ReadPage();
  ScrollUpdate();
  ButtonUpdate();
}

// The view alone would stop between two pages.
void MyScroll::OnWheel(const PointerEvent& event) {
  wheelTurn_ += event.wheel;
  // Small turns add up until they make a whole step; until then the view is put back on its page.
  if (std::abs(wheelTurn_) < 1) return ScrollUpdate();
  std::exchange(wheelTurn_, 0) > 0 ? DecNum() : AddNum();
}

}  // namespace orchard
