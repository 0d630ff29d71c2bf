// The fixture for components on a small scene of their own: no launch and no server.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/scratch_folder.h"

namespace orchard {

// Fails a test in which a hook or routine used an absent link, and keeps the log for tests to read.
class DrivenTest : public testing::Test {
 protected:
  DrivenTest();
  ~DrivenTest() override;

  bool Logged(std::string_view piece) const;

  ScratchFolder home;
  std::vector<std::string> logLines;
  Driver game;
};

class SceneTest : public DrivenTest {
 protected:
  SceneTest();

  Object& gate;
  // The loaded, empty screen "Scene".
  Object& screen;
};

}  // namespace orchard
