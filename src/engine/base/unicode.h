// Conversions between UTF-8 and other encodings. Invalid input becomes U+FFFD and never fails.
#pragma once

#include <string>
#include <string_view>

namespace orchard {

bool IsValidUtf8(std::string_view bytes);
// Makes text of a file's bytes: drops a leading byte-order mark and replaces invalid sequences.
std::string SanitizeUtf8(std::string_view bytes);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view characters);
std::string ToUtf8(char32_t character);

int CharacterCount(std::string_view text);
int Utf16Length(std::string_view text);
// `count` characters from the one at `first`, or as many as there are.
std::string Characters(std::string_view text, int first, int count);

// Code page 932 (Shift_JIS). A character that the code page lacks becomes "?".
std::string ToCodePage932(std::string_view text);
std::string FromCodePage932(std::string_view bytes);

}  // namespace orchard
