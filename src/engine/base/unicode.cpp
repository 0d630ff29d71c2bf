/*
 * Converts text between UTF-8, UTF-16, UTF-32 and code page 932. The conversions out of UTF-8 pass
 * through Repaired first, because the checked library functions throw on invalid input. Character
 * positions are counted in UTF-32, where one element is one code point, and the code page goes
 * through iconv in a loop that puts a substitute for what it cannot convert.
 */
#include "engine/base/unicode.h"

#include <iconv.h>
#include <utf8.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/log.h"

namespace orchard {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\uFFFD";

// Three blanks behind the text keep a sequence that is cut short from reading past the end.
std::string Repaired(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  const std::string padded = std::string(bytes) + "   ";
  std::string text;
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(text));
  // The blanks are valid by themselves and survive the repair, so they are the last three bytes
  // and can be cut off.
  text.resize(text.size() - 3);
  return text;
}

// Writes `substitute` for every `unit` bytes that cannot be converted.
std::string Convert(std::string input, const char* from, const char* to, size_t unit, std::string_view substitute) {
  iconv_t converter = iconv_open(to, from);
  if (reinterpret_cast<intptr_t>(converter) == -1) {
    log::Error("This system cannot convert text from {} to {}", from, to);
    return {};
  }
  // Room for the worst case, so the loop below never stops for lack of space: one byte of code
  // page 932 becomes at most three of UTF-8, as does the replacement, and four bytes of UTF-32
  // become at most two.
  std::string output(input.size() * 3, '\0');
  char* in = input.data();
  char* out = output.data();
  size_t inLeft = input.size();
  size_t outLeft = output.size();
  // iconv stops at what it cannot convert, with the pointers and counts showing how far it came.
  // Skipping one unit and calling again resumes there; a character cut short at the end is handled
  // the same way.
  while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
    in += unit;
    inLeft -= unit;
    out = std::ranges::copy(substitute, out).out;
    outLeft -= substitute.size();
  }
  iconv_close(converter);
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) { return utf8::is_valid(bytes.begin(), bytes.end()); }

std::string SanitizeUtf8(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return Repaired(bytes);
}

std::u32string ToUtf32(std::string_view text) { return utf8::utf8to32(Repaired(text)); }

std::u16string ToUtf16(std::string_view text) { return utf8::utf8to16(Repaired(text)); }

std::string ToUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += ToUtf8(character);
  return text;
}

std::string ToUtf8(char32_t character) {
  // Surrogates and values past the last code point have no UTF-8 form. The unchecked append below
  // relies on this test.
  if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return std::string(kReplacement);
  std::string text;
  utf8::unchecked::append(character, std::back_inserter(text));
  return text;
}

// Counts code points, so a letter followed by a combining accent counts as two.
int CharacterCount(std::string_view text) { return static_cast<int>(ToUtf32(text).size()); }

// A character above U+FFFF takes two units here but is one in CharacterCount.
int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string Characters(std::string_view text, int first, int count) {
  const std::u32string characters = ToUtf32(text);
  // substr throws when it starts past the end, so the start is clamped: `first` 5 in "abc" becomes
  // 3 and gives empty text. A negative `first` becomes 0 without shortening `count`.
  const int start = std::clamp(first, 0, static_cast<int>(characters.size()));
  return ToUtf8(characters.substr(start, std::max(count, 0)));
}

std::string ToCodePage932(std::string_view text) {
  const std::u32string characters = ToUtf32(text);
  // iconv works on bytes, so the characters are handed over as they lie in memory. WCHAR_T names
  // the machine's own wide character and byte order, which must match char32_t, and no byte-order
  // mark is needed.
  const std::string bytes(reinterpret_cast<const char*>(characters.data()), characters.size() * sizeof(char32_t));
  return Convert(bytes, "WCHAR_T", "CP932", sizeof(char32_t), "?");
}

std::string FromCodePage932(std::string_view bytes) {
  return Convert(std::string(bytes), "CP932", "UTF-8", 1, kReplacement);
}

}  // namespace orchard
