/*
 * Finds the settings text for one feature of a face and turns its fields into full sprite names.
 * FindFaceSetting picks the file from the fields of the face's name; ApplyFaceSetting then writes
 * the names into the table, line by line. SpriteName builds each name from the face's first three
 * fields and the suffix in the file, with extra rules for faces that look left and for chins.
 */
#include "stage/faces/face_setting.h"

#include <algorithm>

#include "assets/files/file_search.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "stage/faces/face_sprites.h"

namespace orchard {
namespace {

// Indexed by the value of Feature, so the order must stay that of the enum: eye, mouth, eyebrow,
// chin.
constexpr const char* kFeatureWords[] = {"目", "口", "眉", "顎"};

// A chin's file may be written for any of these costumes; the first that a name holds gives way to the face's own.
constexpr std::string_view kChinCostumeTokens[] = {"_学ラン_",
                                                   "_ジャージ_",
                                                   "_セーラー服_",
                                                   "_セーラー服（ロング髪）_",
                                                   "_メイド服_",
                                                   "_冬服_",
                                                   "_冬服（ジャケ無し）_",
                                                   "_夏私服_",
                                                   "_夏部屋着_",
                                                   "_女夏私服_",
                                                   "_女子冬服（ロング髪）_",
                                                   "_女子夏服（ロング髪）_",
                                                   "_夏服_",
                                                   "_水着_",
                                                   "_ジャージ＋ボクシングパンツ_",
                                                   "_ボクシングパンツ_",
                                                   "_バイト服_",
                                                   "_夏服（眼鏡＋帽子）_",
                                                   "_アイドル衣装_",
                                                   "_冬服（眼鏡+帽子）_",
                                                   "_スーツ_",
                                                   "_セーラー服（女装）_",
                                                   "_冬服（女装）_",
                                                   "_夏服（女装）_",
                                                   "_メイド服（女装）_",
                                                   "_水着（女装）_",
                                                   "_私服_",
                                                   "_制服_"};

std::string InCostume(const std::string& name, const std::string& costume) {
  for (const std::string_view token : kChinCostumeTokens) {
    // The order of the table decides, not the position in the name. The underscores belong to the
    // token, so "_夏服_" does not match inside "_夏服（女装）_".
    if (Contains(name, token)) return ReplaceAll(name, token, "_" + costume + "_");
  }
  return name;
}

std::string SpriteName(const std::string& faceName, Feature feature, const std::string& suffix) {
  const std::vector<std::string> fields = Split(faceName, '_');
  const bool facesLeft = Contains(faceName, "_L_");
  // `at` throws when a field is missing, so the face's name needs three fields, and four for a
  // chin. A name for which FindFaceSetting returned a text has at least four.
  std::string name = Join({fields.at(0), fields.at(1), fields.at(2), suffix}, "_");
  if (feature != Feature::kChin) return facesLeft && !Contains(name, "L") ? name + "_L" : name;

  // For the face "a_b_c_水着_L_1" and the suffix "冬服_2", the name "a_b_c_冬服_2" becomes "a_b_c_水着_2"
  // here and ends as "a_b_c_水着_2_L".
  name = InCostume(name, fields.at(3));
  if (!facesLeft) return ReplaceAll(name, "_L", "");
  return Contains(name, "_L") ? name : name + "_L";
}

}  // namespace

std::optional<std::string> FindFaceSetting(const std::string& faceName, Feature feature) {
  const std::vector<std::string> fields = Split(faceName, '_');
  if (fields.size() < 4) return std::nullopt;
  // For the eyes of "a_b_c_d_e" the files are "a_b_c_d_目_FaceSetting.csv" and then
  // "a_b_c_目_FaceSetting.csv".
  const std::string ending = std::string("_") + kFeatureWords[static_cast<int>(feature)] + "_FaceSetting.csv";
  const std::string general = Join({fields[0], fields[1], fields[2]}, "_");
  const std::string specific = general + "_" + fields[3];
  // A specific file is read alone, on the device or shipped; only without one anywhere does the general one count.
  for (const std::string& stem : {specific, general}) {
    // The first file found settles the matter: if it cannot be read, the result is empty and the
    // general file is not tried.
    if (const auto path = FileSearch::FindFile(stem + ending)) return files::Read(*path);
    const auto shipped = files::SafeJoin(folders::Streaming(), stem + ending);
    if (shipped && files::Exists(*shipped)) return files::Read(*shipped);
  }
  log::Debug("There is neither {0}{2} nor {1}{2}", specific, general, ending);
  return std::nullopt;
}

void ApplyFaceSetting(std::string_view text, const std::string& faceName, Feature feature, NameTable& names) {
  const std::vector<std::string> lines = SplitLines(text);
  // The line's position is the expression's number. Lines beyond the table are ignored, so a file
  // cannot add expressions, and an empty table stays empty.
  for (size_t expression = 0; expression < std::min(lines.size(), names.size()); ++expression) {
    const std::vector<std::string> fields = Split(lines[expression], ',');
    if (fields.size() < 2) return;
    std::vector<std::string>& entry = names[expression];
    // Grows an entry to the feature's number of states but does not shorten a longer one.
    entry.resize(std::max<size_t>(entry.size(), StateCount(feature)));
    for (size_t state = 0; state < entry.size(); ++state) {
      // The first field is not used; state n comes from field n + 1. For eyes, "0,x,y" names
      // states 0 and 1 and leaves state 2 transparent. An empty second field makes the whole
      // expression transparent.
      const bool drawn = !fields[1].empty() && state + 1 < fields.size();
      entry[state] = drawn ? SpriteName(faceName, feature, fields[state + 1]) : kNoDrawing;
    }
  }
}

}  // namespace orchard
