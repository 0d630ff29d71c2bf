#include "server/api/call.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>

namespace orchard::server {

namespace {

// C0, DEL and C1, which no name shows and a NUL would cut short.
bool IsControl(char32_t c, Call::Lines lines) {
  if (lines == Call::Lines::kMayBreak && (c == '\n' || c == '\r' || c == '\t')) return false;
  return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

// What shows nothing, or turns the text after it around: an invisible name, or one that reverses the rest of the line
// it is shown in. The line and paragraph separators break a line where no line break may be.
bool IsInvisible(char32_t c) {
  return c == 0x061c     // Arabic letter mark
         || c == 0x180e  // Mongolian vowel separator
         ||
         (c >= 0x200b && c <= 0x200f)  // zero-width space, non-joiner and joiner; left-to-right and right-to-left marks
         || (c >= 0x2028 && c <= 0x202e)  // line and paragraph separators; embeddings and overrides of direction
         || (c >= 0x2060 && c <= 0x206f)  // word joiner, invisible operators, isolates of direction, deprecated formats
         || c == 0xfeff                   // zero-width no-break space, the byte order mark
         || (c >= 0xfff9 && c <= 0xfffb)  // interlinear annotation
         || (c >= 0xe0000 && c <= 0xe007f);  // tags
}

// Tags show nothing, but for the end of a flag of a land's region: a black flag, tag letters and digits, a cancel tag.
constexpr char32_t kBlackFlag = 0x1f3f4;
constexpr char32_t kCancelTag = 0xe007f;

// How many of the characters from `at` on are the tags of a flag whose black flag is just before.
std::size_t FlagTags(const std::u32string& text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && text[end] >= 0xe0020 && text[end] < kCancelTag) ++end;
  return end > at && end < text.size() && text[end] == kCancelTag ? end + 1 - at : 0;
}

bool HoldsInvisible(const std::u32string& text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == kBlackFlag) {
      at += FlagTags(text, at + 1);
    } else if (IsInvisible(text[at])) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string Call::Field(std::string_view name, std::size_t shortest, std::size_t longest, Lines lines) const {
  const std::optional<std::string> value = request.Field(name);
  if (!value) throw Refusal(Status::BadRequest, "missing " + std::string(name));
  if (!utf8::is_valid(*value)) throw Malformed(name);
  const std::u32string characters = utf8::utf8to32(*value);
  if (std::ranges::any_of(characters, [&](char32_t c) { return IsControl(c, lines); })) {
    throw Refusal(Status::BadRequest, std::string(name) + " holds a control character");
  }
  if (HoldsInvisible(characters)) {
    throw Refusal(Status::BadRequest, std::string(name) + " holds an invisible character");
  }
  const std::size_t length = utf8::utf8to16(*value).size();
  if (length < shortest || length > longest) throw Malformed(name);
  return *value;
}

int Call::Number(std::string_view name, int least, int most) const {
  const std::string text = Field(name);
  const char* end = text.data() + text.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || number < least || number > most) throw Malformed(name);
  return number;
}

bool Call::Flag(std::string_view name) const {
  const std::string text = Field(name);
  if (text != "true" && text != "false") throw Malformed(name);
  return text == "true";
}

bool Call::Has(std::string_view name) const { return !request.Field(name).value_or("").empty(); }

Refusal Malformed(std::string_view field) { return {Status::BadRequest, "malformed " + std::string(field)}; }

Refusal WrongCodeOrPassword() { return {Status::Forbidden, "wrong code or password"}; }

Language LanguageOf(const std::string& code) {
  if (code.empty()) return 0;
  const auto found = std::ranges::find(kLanguages, code);
  if (found == kLanguages.end()) throw Malformed("lang");
  return found - kLanguages.begin();
}

}  // namespace orchard::server
