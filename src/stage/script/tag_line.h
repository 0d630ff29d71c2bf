// Reads words and attributes out of a script's tag lines. Lines are searched for fixed texts, never tokenised.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orchard {

enum class ValueEnd { kAtBlank, kMayHoldBlanks };

// The value of the attribute at the start of `str`; an attribute without "=" reads as its own name.
std::string GetNameEqual(std::string_view str, ValueEnd type = ValueEnd::kAtBlank);

// The value at the first occurrence of `search`, such as " time", which also finds " times".
std::optional<std::string> Attribute(std::string_view line, std::string_view search,
                                     ValueEnd type = ValueEnd::kAtBlank);
// Absent too when the value is no whole number.
std::optional<int> NumberAttribute(std::string_view line, std::string_view search);
// The value of " file", else of " storage".
std::optional<std::string> FileAttribute(std::string_view line);

// `word` stands after a blank and before a blank or "]".
bool HasWord(std::string_view line, std::string_view word);
// The text after the first "[", up to a blank or "]".
std::string_view TagName(std::string_view line);
// The still that an "[ev" tag names: its file, else the tag's own name. Absent for any other line, "[evf" and "[eval"
// among them.
std::optional<std::string> StillName(std::string_view line);

// It holds one of the placeholders for the player's names, which make a line text even when it begins with "[".
bool CheckTextInPlayerName(std::string_view text);

}  // namespace orchard
