/*
 * Checks that a listener hears a line although printing is off, and that an unknown level name
 * gives no level.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace orchard {
namespace {

TEST(Log, ListenerHearsLinesBelowThePrintedLevel) {
  std::string heard;
  log::SetLevel(*log::ParseLevel("off"));
  log::SetListener([&](log::Level, std::string_view line) { heard = line; });
  log::Debug("{} letters", 6);
  // The listener refers to a local string, so it is taken away before the test returns.
  log::SetListener({});
  EXPECT_EQ(heard, "6 letters");
  EXPECT_FALSE(log::ParseLevel("loud"));
}

}  // namespace
}  // namespace orchard
