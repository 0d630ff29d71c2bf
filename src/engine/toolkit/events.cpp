/*
 * Logs an exception thrown by a listener, under its object's path.
 */
#include "engine/toolkit/events.h"

#include "engine/base/log.h"

namespace orchard {

void detail::LogFailedListener(const Object& object, const std::exception& error) {
  log::Error("{}: {}", object.Path(), error.what());
}

}  // namespace orchard
