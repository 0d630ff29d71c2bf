// The screens on which the mini games are chosen and played.
#pragma once

#include "core/language.h"
#include "engine/scene/object.h"

namespace orchard {

constexpr Caption kStaminaCaption{"スタミナ", "Stamina", "Ausdauer", "Énergie"};

void BuildMiniGame(Object& screen);
void BuildMiniGameMain(Object& screen);

}  // namespace orchard
