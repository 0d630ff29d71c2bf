/*
 * Splits a record's list of field names and converts single JSON values to the plain field types.
 * Each `ReadScalar` returns whether the value fits; several assign a default even when it does
 * not, so a caller must check the result before using the value.
 */
#include "engine/storage/record.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/strings.h"

namespace orchard::record {

// From "size, name_" the first call takes "size" and leaves "name_"; the second gives "name",
// without the final underscore, and leaves nothing.
std::string_view TakeKey(std::string_view& names) {
  std::string_view key = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(std::min(names.find_first_not_of(", ", key.size()), names.size()));
  if (key.ends_with('_')) key.remove_suffix(1);
  return key;
}

bool ReadScalar(const Json& json, bool& value) {
  // `AsText` is empty for other kinds, so only a text can match a word. " True " reads as true.
  const std::string word = ToLower(Trim(json.AsText()));
  value = json.AsBool(word == "true");
  return json.IsBool() || word == "true" || word == "false";
}

bool ReadScalar(const Json& json, int& value) {
  int64_t wide = 0;
  // Going through int64_t also accepts numbers in texts. 3000000000 does not fit an int and leaves
  // `value` as it was.
  if (!ReadScalar(json, wide) || !std::in_range<int>(wide)) return false;
  value = static_cast<int>(wide);
  return true;
}

bool ReadScalar(const Json& json, int64_t& value) {
  const auto parsed = ParseInt64(json.AsText());
  value = json.AsInt64(parsed.value_or(0));
  return json.IsInteger() || parsed;
}

bool ReadScalar(const Json& json, float& value) {
  // Checked before narrowing: 1e39 fits a double but no float, and fails.
  if (!json.IsNumber() || std::abs(json.AsDouble()) > std::numeric_limits<float>::max()) return false;
  value = json.AsFloat();
  return true;
}

bool ReadScalar(const Json& json, double& value) {
  value = json.AsDouble();
  return json.IsNumber();
}

bool ReadScalar(const Json& json, std::string& value) {
  // 7 reads as "7" and null as an empty text; a real or a boolean fails.
  value = json.IsInteger() ? json.Dump() : json.AsText();
  return json.IsText() || json.IsInteger() || json.IsNull();
}

bool ReadScalar(const Json& json, Json& value) {
  value = json;
  return true;
}

}  // namespace orchard::record
