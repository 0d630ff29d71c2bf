// A JSON value that is cheap to include. Objects keep the order of their members.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

class Json {
 public:
  enum class Kind { kNull, kBool, kInteger, kReal, kText, kArray, kObject };

  Json() = default;
  Json(bool value) : kind_(Kind::kBool), integer_(value) {}
  Json(int value) : kind_(Kind::kInteger), integer_(value) {}
  Json(int64_t value) : kind_(Kind::kInteger), integer_(value) {}
  Json(double value) : kind_(Kind::kReal), real_(value) {}
  Json(std::string value) : kind_(Kind::kText), text_(std::move(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json Array() { return Json(Kind::kArray); }
  static Json Object() { return Json(Kind::kObject); }

  // Absent when the text is not one JSON value, or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text);
  // Compact and pure ASCII: other characters become \uXXXX, upper case, one for each UTF-16 unit.
  std::string Dump() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::kNull; }
  bool IsBool() const { return kind_ == Kind::kBool; }
  bool IsInteger() const { return kind_ == Kind::kInteger; }
  bool IsNumber() const { return kind_ == Kind::kInteger || kind_ == Kind::kReal; }
  bool IsText() const { return kind_ == Kind::kText; }
  bool IsArray() const { return kind_ == Kind::kArray; }
  bool IsObject() const { return kind_ == Kind::kObject; }

  // A value of another kind, or one that does not fit, gives the fallback (for a text, the empty one).
  bool AsBool(bool fallback = false) const { return IsBool() ? integer_ != 0 : fallback; }
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const { return IsInteger() ? integer_ : fallback; }
  double AsDouble(double fallback = 0) const;
  float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
  const std::string& AsText() const { return text_; }

  // An array's elements, or an object's values in the order of its keys.
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<std::string>& Keys() const { return keys_; }
  const Json* Find(std::string_view key) const;
  // What is missing reads as null.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;

  // These make the value an array or an object if it is not one yet.
  Json& Add(Json item);
  Json& Set(std::string key, Json value);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  explicit Json(Kind kind) : kind_(kind) {}

  Kind kind_ = Kind::kNull;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
};

}  // namespace orchard
