/*
 * Mirrors one scroll view onto another, one way only. `OnCreate` looks up the parts to pair,
 * `OnUpdate` copies the frame, scroll bar and fitting modes, and `OnLateUpdate` copies the
 * content's position. Buttons are tied separately: `ChildrenAddBypassButtonEvent` gives each of
 * its own a `BypassButtonEvent` aimed at its counterpart.
 */
#include "ui/paging/bypass.h"

#include <algorithm>

#include "engine/toolkit/layout.h"
#include "ui/paging/my_scroll.h"

namespace orchard {
namespace {

void CopyGeometry(const Object& from, Object& to) {
  to.size = from.size;
  to.position = from.position;
  to.pivot = from.pivot;
  to.rotation = from.rotation;
  to.scale = from.scale;
}

// `Fitter` follows from the member passed in. Nothing happens unless both objects have that
// component.
template <typename Fitter>
void CopyFit(const Object& from, Object& to, bool Fitter::* mode) {
  const auto* source = from.Get<Fitter>();
  if (auto* copy = to.Get<Fitter>(); source && copy) copy->*mode = source->*mode;
}

}  // namespace

void ByPassScrollView::OnCreate() {
  thisContent_ = Owner().FindDeep("Content");
  // `targetScrollViewObj` must be set before creation, since it is used here without a test.
  targetContent_ = targetScrollViewObj->FindDeep("Content");
  if (const Object* bar = targetScrollViewObj->Find("Scrollbar")) targetScrollbar_ = bar->Get<ScrollBar>();
}

void ByPassScrollView::OnStart() {
  if (auto* pages = Owner().Get<MyScroll>()) {
    pages->buttons.clear();
    pages->ButtonUpdate();
  }
}

void ByPassScrollView::OnUpdate() {
  if (!targetScrollViewObj) return;
  if (thisParentLayer && targetParentLayer) CopyGeometry(*thisParentLayer, *targetParentLayer);
  CopyGeometry(Owner(), *targetScrollViewObj);
  const Handle<ScrollView> view = Owner().Get<ScrollView>();
  // Both bars write to the same target bar. If both exist, the horizontal one comes last and wins.
  for (const auto& bar : {view->verticalBar, view->horizontalBar}) {
    if (!bar || !targetScrollbar_) continue;
    targetScrollbar_->SetValue(bar->Value());
    targetScrollbar_->handleSize = bar->handleSize;
  }
  if (!thisContent_ || !targetContent_) return;
  CopyFit(*thisContent_, *targetContent_, &LineLayout::fitLength);
  CopyFit(*thisContent_, *targetContent_, &GridLayout::fitHeight);
}

void ByPassScrollView::OnLateUpdate() {
  if (thisContent_ && targetContent_) targetContent_->SetLocalPosition(thisContent_->LocalPosition());
}

void ChildrenAddBypassButtonEvent::OnCreate() {
  const std::vector<Object*> own = Owner().Descendants();
  const std::vector<Object*> theirs = targetObject->Descendants();
  // The pairing goes by position in the two lists, so both trees need the same shape: one extra
  // object on one side shifts the pairs after it. The shorter list sets the limit.
  for (size_t i = 0; i < std::min(own.size(), theirs.size()); ++i) {
    if (!own[i]->Get<Button>()) continue;
    auto& bypass = own[i]->Add<BypassButtonEvent>();
    // Hovering is not passed on by default, so it is switched on here.
    bypass.onPointerEnter = true;
    // This may be null when the counterpart has no button; `Forward` then skips it.
    bypass.target = theirs[i]->Get<Button>();
  }
}

}  // namespace orchard
