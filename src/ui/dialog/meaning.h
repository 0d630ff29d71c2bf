// Some messages are Japanese in every language. "Json/Meanings" explains them, line by line, to the other players.
#pragma once

#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace orchard {

// In the player's language; empty in Japanese, and for a text that has no line in the table.
std::string MeaningOf(std::string_view text);
// For a single label: the text, and its meaning on a line of its own.
std::string WithMeaning(std::string_view text);

// A tinted slip that says what a message means. It is as high as its words, and hidden when it has none.
class MeaningNote : public Component {
 public:
  Handle<Text> heading;
  Handle<Text> words;

  void Explain(std::string_view text, std::string_view title);
};

// The object "Meaning"; `place` gives it its width.
MeaningNote& AddMeaningNote(Object& parent, const Placement& place);

}  // namespace orchard
