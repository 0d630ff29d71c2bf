/*
 * Holds the cast: which characters exist, their dresses and directions, and the picture files for
 * each combination. Two tab-separated tables fill it at load, and script lines are then matched
 * against their words to find who is tagged and how the look changes. A character's index is its
 * place in the list, which also makes its object's name, so the order of the table matters. File
 * names are looked up by a key that joins name, dress and direction.
 */
#include "stage/script/cast.h"

#include <algorithm>

#include "assets/files/config_lines.h"
#include "engine/base/log.h"
#include "engine/storage/resources.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

void AddOnce(std::vector<std::string>& list, const std::string& word) {
  if (std::ranges::find(list, word) == list.end()) list.push_back(word);
}

int FaceNumber(std::string_view line, std::string_view key) {
  const auto value = Attribute(line, key);
  // A missing number gives -1, which CheckFace takes as no change; one that cannot be parsed gives
  // 0.
  return value ? ParseInt(*value).value_or(0) : -1;
}

// The file of a field such as `body="ren1.object"`.
std::string QuotedFile(std::string_view field) {
  // Splitting "ren1.object" with its quotes gives an empty piece, the name and another empty
  // piece. Fewer than three pieces mean that a quote is missing, and the file name is then empty.
  // Without an equals sign the search wraps to 0 and the whole field is used.
  const std::vector<std::string> pieces = Split(field.substr(field.find('=') + 1), '"');
  return pieces.size() > 2 ? pieces[1] : "";
}

std::string FileOf(const std::map<std::string, std::string>& files, int index, const Look& look) {
  const auto file = files.find(Cast::CharaList.at(index) + look.dress + look.direction);
  return file == files.end() ? "" : file->second;
}

}  // namespace

Cast Cast::Load() {
  Cast cast;
  cast.InitFaceInfo(resources::Text("config/face_info").value_or(""));
  cast.InitCharaInfo(resources::Text("chara/chara_info").value_or(""));
  return cast;
}

void Cast::InitFaceInfo(std::string_view table) {
  faceInfoList.clear();
  for (const std::string& line : ConfigLines(table)) {
    faceInfoList.push_back({.name = line.substr(0, line.find('\t')),
                            .face = FaceNumber(line, "\tface"),
                            .cheek = FaceNumber(line, "\tcheek"),
                            .facestr = Attribute(line, "\tfacestr").value_or("")});
  }
}

void Cast::InitCharaInfo(std::string_view table) {
  // Dress lines belong to the last character named above them, so the order of lines in the table
  // counts.
  std::string name;
  for (const std::string& line : ConfigLines(table)) {
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields[0] == "charaname" && fields.size() >= 2) {
      name = fields[1];
      AddOnce(CharaList, name);
    } else if (fields[0] == "dress" && fields.size() >= 4 && !name.empty()) {
      AddDress(name, fields);
    } else if (fields[0] == "charaname" || fields[0] == "dress") {
      log::Warning("The cast table's line \"{}\" is incomplete", line);
    }
  }
}

void Cast::AddDress(const std::string& name, const std::vector<std::string>& fields) {
  AddOnce(CharaDic[name].dresses, fields[1]);
  AddOnce(CharaDic[name].directions, fields[2]);
  const std::string key = name + fields[1] + fields[2];
  // A repeated combination replaces the earlier body file; its face file is replaced only if the
  // new line has that field.
  CharaImageDic[key] = QuotedFile(fields[3]);
  if (fields.size() > 4) CharaFaceImageDic[key] = QuotedFile(fields[4]);
}

std::string Cast::ObjectName(int index) { return "chara" + std::to_string(index); }

std::vector<int> Cast::TaggedIn(std::string_view line) const {
  std::vector<int> tagged;
  for (int i = 0; i < std::ssize(CharaList); ++i) {
    // The space after the name keeps "ren" from matching "[ren2 ". Characters without a dress line
    // are left out, because LookAfter would throw for them.
    if (CharaDic.contains(CharaList[i]) && Contains(line, "[" + CharaList[i] + " ")) tagged.push_back(i);
  }
  return tagged;
}

std::optional<int> Cast::IndexOf(std::string_view name) const {
  if (!CharaDic.contains(name)) return std::nullopt;
  // A name enters the dictionary only after the list, so the search finds it.
  return static_cast<int>(std::ranges::find(CharaList, name) - CharaList.begin());
}

Face Cast::CheckFace(std::string_view tmp) const {
  Face found;
  for (const FaceInfo& info : faceInfoList) {
    // Every entry whose word is in the line counts. Where two set the same value the later one in
    // the table wins, and values an entry lacks stay as they were.
    if (!HasWord(tmp, info.name)) continue;
    if (info.face != -1) found.face = info.face;
    if (info.cheek != -1) found.cheek = info.cheek;
    if (!info.facestr.empty()) found.facename = info.facestr;
  }
  return found;
}

// Whatever the line does not mention is carried over from the look before.
Look Cast::LookAfter(int index, const Look& before, std::string_view line) const {
  const auto either = [](const std::string& given, const std::string& kept) { return given.empty() ? kept : given; };
  const Words& words = CharaDic.at(CharaList.at(index));
  return {.dress = either(GetCharaStateDress(line, words.dresses), before.dress),
          .direction = either(GetCharaStateDir(line, words.directions), before.direction),
          .facestr = either(CheckFace(line).facename, before.facestr)};
}

std::string Cast::GetBustUpFileName(int index, const Look& look) const { return FileOf(CharaImageDic, index, look); }

std::string Cast::GetBustUpFaceFileName(int index, const Look& look) const {
  return FileOf(CharaFaceImageDic, index, look);
}

std::string GetCharaStateDress(std::string_view str, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    const size_t at = str.find(" " + word);
    // The word must stand whole: in "[ren coat left]" the text from the match splits into an empty
    // piece, "coat" and "left", and piece 1 is compared. "coat" is thus not found in " coats". If
    // a line has several of the words, the first in the table's order is taken.
    if (at != std::string_view::npos && Split(ReplaceAll(str.substr(at), "]", ""), ' ')[1] == word) return word;
  }
  return "";
}

}  // namespace orchard
