/*
 * Works one gate for two kinds of guard: pauses stand in a list, and resumes are counted. While a
 * resume lives the gate stays on, and enabledAfterResumes remembers the last switch for later.
 */
#include "core/input_pause.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace orchard {
namespace {

using QARVMainSystem::eventSystemObj;

std::vector<InputPause*> pauses;  // oldest first
int resumes = 0;
bool enabledAfterResumes = true;

bool IsSwitchedOn() { return resumes > 0 ? enabledAfterResumes : !eventSystemObj || eventSystemObj->IsActiveSelf(); }

}  // namespace

void SetInputEnabled(bool enabled) {
  enabledAfterResumes = enabled;
  if (eventSystemObj) eventSystemObj->SetActive(enabled || resumes > 0);
}

InputPause::InputPause() : wasEnabled_(IsSwitchedOn()) {
  pauses.push_back(this);
  SetInputEnabled(false);
}

InputPause::~InputPause() {
  const auto younger = pauses.erase(std::ranges::find(pauses, this));
  // A pause that ends early hands its state to the next younger one. If A found input on and B
  // found it off, B still switches it on.
  if (younger != pauses.end()) {
    (*younger)->wasEnabled_ |= wasEnabled_;
  } else {
    SetInputEnabled(wasEnabled_ || pauses.empty());
  }
}

InputResume::InputResume() {
  // Read before the count rises, since the count changes where the answer comes from.
  const bool switchedOn = IsSwitchedOn();
  ++resumes;
  SetInputEnabled(switchedOn);
}

InputResume::~InputResume() {
  --resumes;
  SetInputEnabled(enabledAfterResumes);
}

}  // namespace orchard
