// What the lines before a text block have said about it. It lasts for that one block.
#pragma once

#include <optional>

#include "core/play/play_history.h"
#include "engine/base/math.h"
#include "scenario/script/script.h"

namespace orchard {

constexpr int DEFAULT_MESSAGE_TEXT_FONTSIZE = 34;
constexpr float DEFAULT_MESSAGE_TEXT_LINESPACING = 0.5f;
constexpr Color DEFAULT_MESSAGE_TEXT_COLOR = Color::Rgb(0x003F69);
constexpr Color ALREADY_READ_MESSAGE_TEXT_COLOR = Color::Rgb(0x003F69);

struct TextSetup {
  int fontsize = DEFAULT_MESSAGE_TEXT_FONTSIZE;
  float lineSpacing = DEFAULT_MESSAGE_TEXT_LINESPACING;
  Color textColor = DEFAULT_MESSAGE_TEXT_COLOR;
  std::optional<Color> textOutlineColor;
  std::optional<Speaker> speaker;
  VoiceCue voicedata;
};

}  // namespace orchard
