/*
 * Prepares the state that the fixtures share: options that point at the scratch folder `home`, a
 * log listener that fills `logLines`, and, for SceneTest, an input gate and an empty screen.
 */
#include "support/scene_test.h"

#include <algorithm>

#include "app/options.h"
#include "core/input_pause.h"
#include "core/system_text_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/toolkit/input_gate.h"

namespace orchard {
namespace {

Object& LoadEmptyScreen() {
  screens::Register({"Scene", [](Object&) {}});
  screens::Load("Scene");
  screens::ApplyChanges();
  return *screens::Active();
}

}  // namespace

DrivenTest::DrivenTest() {
  ApplyOptions({"--data-dir", home.Path(), "--lang", "en"});
  log::SetListener([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
}

DrivenTest::~DrivenTest() {
  // The listener captures `this`, so it is removed before the members go. Lines logged while
  // `game` is destroyed are therefore not checked.
  log::SetListener({});
  EXPECT_THAT(logLines, testing::Each(testing::Not(testing::HasSubstr("used a link that is unset"))));
}

bool DrivenTest::Logged(std::string_view piece) const {
  return std::ranges::any_of(logLines, [&](const std::string& line) { return Contains(line, piece); });
}

// `gate` is declared before `screen`, so the gate exists by the time the screen loads.
SceneTest::SceneTest() : gate(CreatePersistent("EventSystem").Add<InputGate>().Owner()), screen(LoadEmptyScreen()) {
  QARVMainSystem::eventSystemObj = gate;
  SystemTextManager::InitSystemText();
}

}  // namespace orchard
