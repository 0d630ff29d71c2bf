/*
 * Flattens a stage record into a row of strings and rebuilds the record from such a row. Values
 * per character are stored field by field, one list for the whole cast in the order of
 * `Cast::CharaList`, without names. Writer and reader therefore have to agree on the order of the
 * cast as well as on the order of the fields.
 */
#include "scenario/reading/block_snapshot.h"

#include <algorithm>

namespace orchard {
namespace {

// Positions in the row, which must follow the order in which `BlockSnapshot` adds them. The looks
// take 0 and the four numbers 1 to 4, so the layers start at 5 and `kFields` comes to 12.
enum Field : size_t {
  kLooks,
  kFirstNumber,
  kLayers = 5,
  kStageTime,
  kBackground,
  kStill,
  kMusic,
  kLoops,
  kWindowFace,
  kFields
};

// The fields from `kFirstNumber` on.
constexpr int CharaRecord::* kNumbers[] = {&CharaRecord::x, &CharaRecord::y, &CharaRecord::face, &CharaRecord::cheek};

// `value` of every character, in the order of the cast.
template <typename Value>
std::string ForCast(const StagePicture& picture, Value value) {
  Json list = Json::Array();
  for (const std::string& name : Cast::CharaList) {
    const auto entry = picture.characters.find(name);
    // A character missing from the picture is written with default values, so that the index in
    // the list stays the index in the cast.
    list.Add(value(entry == picture.characters.end() ? CharaRecord{} : entry->second));
  }
  return list.Dump();
}

Json LookWords(const CharaRecord& character) {
  Json words = Json::Array();
  if (character.look == Look{}) return words;
  for (const std::string& word : {character.look.dress, character.look.direction, character.look.facestr})
    words.Add(word);
  return words;
}

// The field is itself JSON kept as text, so it is parsed a second time. A list longer than
// `leastLength` passes.
std::optional<Json> ListIn(const Json& row, size_t field, size_t leastLength) {
  auto list = Json::Parse(row[field].AsText());
  return list && list->IsArray() && list->Items().size() >= leastLength ? list : std::nullopt;
}

bool ReadCharacters(const Json& row, StagePicture& picture) {
  const size_t count = Cast::CharaList.size();
  for (size_t field = kLooks; field < kLayers; ++field) {
    const auto list = ListIn(row, field, count);
    if (!list) return false;
    for (size_t index = 0; index < count; ++index) {
      CharaRecord& character = picture.characters[Cast::CharaList[index]];
      const Json& value = (*list)[index];
      if (field == kLooks) {
        character.look = {value[size_t{0}].AsText(), value[1].AsText(), value[2].AsText()};
      } else {
        // Field 3, for example, is `kNumbers[2]`, the face.
        character.*kNumbers[field - kFirstNumber] = value.AsInt();
      }
    }
  }
  return true;
}

}  // namespace

Json BlockSnapshot(const StageRecord& record) {
  const StagePicture& picture = record.picture;
  Json row;
  row.Add(ForCast(picture, LookWords));
  for (const auto number : kNumbers)
    row.Add(ForCast(picture, [&](const CharaRecord& one) { return Json(one.*number); }));
  Json layers = Json::Array();
  // Each name in `layerlist` must belong to the cast, because the result of `IndexOf` is
  // dereferenced unchecked.
  for (const std::string& name : picture.layerlist) layers.Add(Cast::ObjectName(*record.GetCast().IndexOf(name)));
  Json loops;
  // A silent channel still takes a place, as null, so that the later loops keep their channel
  // numbers.
  for (const std::string& loop : record.loadlsearray) loops.Add(loop.empty() ? Json() : Json(loop));
  for (const std::string& field : {layers.Dump(), picture.stagetime, picture.loadbg, picture.loadcg, record.loadbgm,
                                   loops.Dump(), picture.windowface}) {
    row.Add(field);
  }
  return row;
}

std::optional<StageRecord> ReadBlockSnapshot(const Json& row) {
  StageRecord record;
  StagePicture& picture = record.picture;
  const auto layers = ListIn(row, kLayers, 0);
  const auto loops = ListIn(row, kLoops, 0);
  // `ReadCharacters` may fail halfway with some characters already filled in; the whole record is
  // then dropped.
  if (row.Items().size() != kFields || !layers || !loops || !ReadCharacters(row, picture)) return std::nullopt;
  for (const Json& layer : layers->Items()) {
    // Turns object names back into cast names. The outer loop runs over the stored layers, which
    // keeps their order; a layer that matches nobody is left out.
    for (const auto& [name, words] : record.GetCast().CharaDic) {
      if (layer.AsText() == Cast::ObjectName(*record.GetCast().IndexOf(name))) picture.layerlist.push_back(name);
    }
  }
  for (size_t channel = 0; std::string & loop : record.loadlsearray) loop = (*loops)[channel++].AsText();
  picture.stagetime = row[kStageTime].AsText();
  picture.loadbg = row[kBackground].AsText();
  picture.loadcg = row[kStill].AsText();
  picture.windowface = row[kWindowFace].AsText();
  record.loadbgm = row[kMusic].AsText();
  return record;
}

}  // namespace orchard
