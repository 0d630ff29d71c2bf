// The mapper between JSON and records (see ORCHARD_RECORD in record_fields.h).
//
// A field is a bool, an int, an int64_t, a float, a double, an enumeration, a std::string, a Json or a record, or a
// std::optional, Maybe, std::vector or text-keyed map of those. Keys match exactly; unknown keys are skipped and
// missing ones leave the default. Texts convert to integers and booleans, integers to texts and reals. Null makes a
// std::optional or a Maybe absent and a plain text or list empty. Any other mismatch fails the whole reading.
#pragma once

#include <type_traits>

#include "engine/storage/json.h"
#include "engine/storage/record_fields.h"

namespace orchard {
namespace record {

template <typename T>
concept Record = requires { T::kFieldNames; };
template <typename T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <typename T>
concept List = std::is_base_of_v<std::vector<typename T::value_type>, T>;
template <typename T>
concept Map = std::is_same_v<typename T::key_type, std::string> && requires { typename T::mapped_type; };

// Takes the first key off a record's list of field names.
std::string_view TakeKey(std::string_view& names);

bool ReadScalar(const Json& json, bool& value);
bool ReadScalar(const Json& json, int& value);
bool ReadScalar(const Json& json, int64_t& value);
bool ReadScalar(const Json& json, float& value);
bool ReadScalar(const Json& json, double& value);
bool ReadScalar(const Json& json, std::string& value);
bool ReadScalar(const Json& json, Json& value);

template <typename T>
bool Read(const Json& json, T& value);
template <typename Value>
bool Read(const Json& json, Maybe<Value>& value);
template <typename T>
Json Write(const T& value);

struct FieldReader {
  const Json& object;
  std::string_view names;
  bool succeeded = true;

  void operator()(auto&... fields) { succeeded = (ReadNext(fields) && ...); }
  bool ReadNext(auto& field) {
    const Json* member = object.Find(TakeKey(names));
    return !member || Read(*member, field);
  }
};

struct FieldWriter {
  std::string_view names;
  Json object = Json::Object();

  void operator()(const auto&... fields) { (object.Set(std::string(TakeKey(names)), Write(fields)), ...); }
};

template <typename Value>
bool Read(const Json& json, Maybe<Value>& value) {
  value = json.IsNull() ? Maybe<Value>() : Maybe<Value>(Value());
  return Read(json, static_cast<Value&>(value));
}

template <typename T>
bool Read(const Json& json, T& value) {
  if constexpr (Record<T>) {
    FieldReader reader{json, T::kFieldNames};
    value.VisitFields(reader);
    return json.IsObject() && reader.succeeded;
  } else if constexpr (Optional<T>) {
    value.reset();
    return json.IsNull() || Read(json, *(value = typename T::value_type()));
  } else if constexpr (List<T> || Map<T>) {
    value.clear();
    if (!json.IsNull() && !(List<T> ? json.IsArray() : json.IsObject())) return false;
    for (size_t i = 0; i < json.Items().size(); ++i) {
      if constexpr (Map<T>) {
        if (!Read(json[i], value[json.Keys()[i]])) return false;
      } else {
        typename T::value_type item{};
        if (!Read(json[i], item)) return false;
        value.push_back(std::move(item));
      }
    }
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    const bool succeeded = ReadScalar(json, number);
    value = static_cast<T>(number);
    return succeeded;
  } else {
    return ReadScalar(json, value);
  }
}

template <typename T>
Json Write(const T& value) {
  if constexpr (requires { value.IsAbsent(); }) {
    if (value.IsAbsent()) return {};
  }
  if constexpr (Record<T>) {
    FieldWriter writer{T::kFieldNames};
    value.VisitFields(writer);
    return std::move(writer.object);
  } else if constexpr (Optional<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (List<T>) {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Add(Write(item));
    return array;
  } else if constexpr (Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(key, Write(item));
    return object;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else {
    return Json(value);
  }
}

}  // namespace record

template <typename T>
std::optional<T> FromJson(const Json& json) {
  T value{};
  if (json.IsNull() || !record::Read(json, value)) return std::nullopt;
  return value;
}

// Absent when the text is not JSON or does not fit the record.
template <typename T>
std::optional<T> ReadRecord(std::string_view text) {
  const auto json = Json::Parse(text);
  return json ? FromJson<T>(*json) : std::nullopt;
}

template <typename T>
Json ToJson(const T& value) {
  return record::Write(value);
}

template <typename T>
std::string WriteRecord(const T& value) {
  return ToJson(value).Dump();
}

}  // namespace orchard
