/*
 * A target counts as one reference to its own anchor, so the anchor outlives it for as long as a
 * handle holds on.
 */
#include "engine/scene/handle.h"

#include <memory>
#include <stdexcept>

namespace orchard {

detail::Anchor* detail::NewAnchor() { return std::make_unique<Anchor>().release(); }

void detail::Release(Anchor* anchor) {
  if (anchor && --anchor->references == 0) std::default_delete<Anchor>()(anchor);
}

void detail::ThrowAbsentTarget() { throw std::logic_error("used a link that is unset or whose target is destroyed"); }

Referable::Referable() : anchor_(detail::NewAnchor()) { anchor_->target = this; }

Referable::Referable(const Referable& original)
    : anchor_(original.anchor_->twin ? original.anchor_->twin : detail::NewAnchor()) {
  anchor_->target = this;
}

Referable::~Referable() {
  // Cleared before the reference is dropped, since dropping the last one frees the anchor.
  anchor_->target = nullptr;
  detail::Release(anchor_);
}

}  // namespace orchard
