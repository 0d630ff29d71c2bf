/*
 * Pins down how JSON text turns into a struct and back. ORCHARD_RECORD names the fields that take
 * part, ReadRecord gives nothing when a value does not fit its field, and WriteRecord writes the
 * fields in the order listed. The last tests take the Json type by itself.
 */
#include "engine/storage/record.h"

#include <gmock/gmock.h>

namespace orchard {
namespace {

struct Stamp {
  int value = 0;
  ORCHARD_RECORD(value)
};

struct Letter {
  MaybeText title;
  int pages = 0;
  // The key is "auto": the underscore, needed because auto is a keyword, is left off in the JSON.
  bool auto_ = false;
  // Starts at 1 to tell a missing key, which keeps the 1, from a null, which clears it.
  std::optional<int> route = 1;
  float weight = 0;
  MaybeList<std::vector<std::string>> readers;
  std::optional<Stamp> stamp;
  ORCHARD_RECORD(title, pages, auto_, route, weight, readers, stamp)
};

TEST(Record, ConvertsKindsAndSkipsUnknownKeys) {
  // Keys are matched by case, so "Route" is unknown and route stays 1. Numbers become text and
  // text becomes numbers or truth values where the field asks for it.
  const auto letter = ReadRecord<Letter>(R"({"title": 12, "pages": "-3", "auto": "TRUE", "weight": 2, "Route": 9,
                                             "readers": [["a"], ["b", 7]], "stamp": {"value": 5, "new": []}})");
  ASSERT_TRUE(letter);
  EXPECT_EQ(WriteRecord(*letter), R"({"title":"12","pages":-3,"auto":true,"route":1,"weight":2.0,)"
                                  R"("readers":[["a"],["b","7"]],"stamp":{"value":5}})");
}

TEST(Record, AbsentDiffersFromEmpty) {
  const auto absent = ReadRecord<Letter>(R"({"title": null, "route": null})");
  EXPECT_EQ(WriteRecord(*absent),
            R"({"title":null,"pages":0,"auto":false,"route":null,"weight":0.0,"readers":null,"stamp":null})");
  const auto empty = ReadRecord<Letter>(R"({"title": "", "readers": []})");
  EXPECT_FALSE(empty->title.IsAbsent());
  EXPECT_FALSE(empty->readers.IsAbsent());
}

TEST(Record, AnyOtherMismatchFails) {
  // Null suits an optional field but not a plain int, 2147483648 is one more than an int holds,
  // and the byte FF cannot occur in UTF-8.
  for (const char* text : {"", "null", "[]", "{} x", R"({"pages": null})", R"({"pages": "x"})", R"({"pages": 1.5})",
                           R"({"pages": 2147483648})", R"({"auto": 1})", R"({"title": true})", R"({"readers": {}})",
                           R"({"readers": ["a"]})", R"({"stamp": []})", "{\"title\": \"\xFF\"}"}) {
    EXPECT_FALSE(ReadRecord<Letter>(text)) << text;
  }
}

TEST(Json, WritesAsciiAndReadsItBack) {
  const Json text("é🍎/\"\\\b\t\n\f\r\x01\x7F");
  // The apple lies beyond 16 bits and is written as the surrogate pair D83C DF4E. The slash stays
  // as it is, while 7F is escaped.
  EXPECT_EQ(text.Dump(), R"("\u00E9\uD83C\uDF4E/\"\\\b\t\n\f\r\u0001\u007F")");
  EXPECT_EQ(Json::Parse(text.Dump()), text);
}

TEST(Json, SurvivesHostileShapes) {
  // Nesting this deep must be refused and not use up the stack.
  EXPECT_FALSE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
  const Json json = *Json::Parse(R"({"a": 1, "a": 2})");
  // Of two equal keys the later one wins. Looking into something absent gives null at each step,
  // so lookups can be chained.
  EXPECT_EQ(json["a"].AsInt(), 2);
  EXPECT_TRUE(json["b"][3]["c"].IsNull());
}

}  // namespace
}  // namespace orchard
