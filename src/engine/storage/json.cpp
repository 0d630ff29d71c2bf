/*
 * Turns `Json` values into text and looks up, converts and changes what they hold. `Dump` hands an
 * empty string down through `Write` and `WriteItems`, which call each other for nested values and
 * append to it. In an object, `keys_` and `items_` run in parallel, the value of a key standing at
 * the same index, and lookup, change and output all rely on that.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/unicode.h"

namespace orchard {
namespace {

// Lives until the program ends, so that `operator[]` can return a reference to it for what is
// missing.
const Json& Null() {
  static const Json null;
  return null;
}

void WriteText(std::string_view text, std::string& out) {
  constexpr std::u16string_view kSpecial = u"\"\\\b\t\n\f\r";
  constexpr std::string_view kLetters = "\"\\btnfr";
  out += '"';
  for (const char16_t unit : ToUtf16(text)) {
    // The two constants match by position: a line feed is found at index 4, where the letter is
    // "n".
    if (const size_t at = kSpecial.find(unit); at != kSpecial.npos) {
      out += {'\\', kLetters[at]};
    } else if (unit >= 0x20 && unit <= 0x7E) {
      out += static_cast<char>(unit);
    } else {
      out += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
    }
  }
  out += '"';
}

// A real always shows that it is one, so that it keeps its kind when it is read again.
std::string RealText(double real) {
  // JSON has no infinity and no NaN, so both are written as null and read back as null.
  if (!std::isfinite(real)) return "null";
  const std::string text = fmt::format("{}", real);
  // "3" becomes "3.0", while "0.5" and "1e+30" already show their kind.
  return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

void Write(const Json& json, std::string& out);

void WriteItems(const Json& json, char open, char close, std::string& out) {
  out += open;
  for (size_t i = 0; i < json.Items().size(); ++i) {
    if (i > 0) out += ',';
    if (json.IsObject()) {
      WriteText(json.Keys()[i], out);
      out += ':';
    }
    Write(json.Items()[i], out);
  }
  out += close;
}

void Write(const Json& json, std::string& out) {
  switch (json.GetKind()) {
    case Json::Kind::kNull: out += "null"; break;
    case Json::Kind::kBool: out += json.AsBool() ? "true" : "false"; break;
    case Json::Kind::kInteger: out += std::to_string(json.AsInt64()); break;
    case Json::Kind::kReal: out += RealText(json.AsDouble()); break;
    case Json::Kind::kText: WriteText(json.AsText(), out); break;
    case Json::Kind::kArray: WriteItems(json, '[', ']', out); break;
    case Json::Kind::kObject: WriteItems(json, '{', '}', out); break;
  }
}

}  // namespace

std::string Json::Dump() const {
  std::string out;
  Write(*this, out);
  return out;
}

int Json::AsInt(int fallback) const {
  // A real gives the fallback as well, even 2.0; nothing is rounded.
  return IsInteger() && std::in_range<int>(integer_) ? static_cast<int>(integer_) : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(integer_);
  return IsNumber() ? real_ : fallback;
}

// Searches from the back, so that the last of two equal keys counts.
const Json* Json::Find(std::string_view key) const {
  const auto found = std::find(keys_.rbegin(), keys_.rend(), key);
  // Turns the reverse position into an index: with three keys and a match on the last, `rend -
  // found` is 3 and the index 2.
  return found == keys_.rend() ? nullptr : &items_[keys_.rend() - found - 1];
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  return member ? *member : Null();
}

const Json& Json::operator[](size_t index) const { return index < items_.size() ? items_[index] : Null(); }

Json& Json::Add(Json item) {
  // A value of another kind loses what it held.
  if (!IsArray()) *this = Array();
  items_.push_back(std::move(item));
  return *this;
}

Json& Json::Set(std::string key, Json value) {
  if (!IsObject()) *this = Object();
  if (const Json* member = Find(key)) {
    // `Find` gives a pointer to const, so its offset is used to reach the item that may be
    // changed. The member keeps its place in the order.
    items_[member - items_.data()] = std::move(value);
  } else {
    keys_.push_back(std::move(key));
    items_.push_back(std::move(value));
  }
  return *this;
}

// Compares the kind too, so 1 and 1.0 differ, and so do objects whose members stand in another
// order.
bool Json::operator==(const Json& other) const = default;

}  // namespace orchard
