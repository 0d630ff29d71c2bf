// Who can stand on the stage: the cast table with each character's looks, and the table of face words.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

// All empty while no look is known. The dress and the direction select the body and the face.
struct Look {
  std::string dress;
  std::string direction;
  std::string facestr;

  bool SameBody(const Look& other) const { return dress == other.dress && direction == other.direction; }
  bool operator==(const Look&) const = default;
};

// What the face words of a tag ask for; -1 and the empty text ask for no change.
struct Face {
  int face = -1;
  std::string facename;
  int cheek = -1;
};

struct FaceInfo {
  std::string name;
  int face = -1;
  int cheek = -1;
  std::string facestr;
};

class Cast {
 public:
  struct Words {
    std::vector<std::string> dresses;
    std::vector<std::string> directions;
  };

  // From the built-in tables.
  static Cast Load();
  void InitFaceInfo(std::string_view table);
  void InitCharaInfo(std::string_view table);

  // A character's place here is its index. The list only grows, so an index holds for the life of the process.
  static inline std::vector<std::string> CharaList;
  // "chara" and the index.
  static std::string ObjectName(int index);

  // The indices of the characters whose tag the line holds, in order.
  std::vector<int> TaggedIn(std::string_view line) const;
  std::optional<int> IndexOf(std::string_view name) const;

  Face CheckFace(std::string_view tmp) const;
  // `before`, changed by the dress, direction and face words of the line.
  Look LookAfter(int index, const Look& before, std::string_view line) const;

  // Both are empty for a look that the table lacks.
  std::string GetBustUpFileName(int index, const Look& look) const;
  std::string GetBustUpFaceFileName(int index, const Look& look) const;

  std::vector<FaceInfo> faceInfoList;
  std::map<std::string, Words, std::less<>> CharaDic;
  // By name, dress and direction, joined.
  std::map<std::string, std::string> CharaImageDic;
  std::map<std::string, std::string> CharaFaceImageDic;

  // A tag without a position enters at the centre, not at the recorded position.
  bool initDefaultPositionMode = true;
  // An entry removes whoever is recorded at the same x.
  bool samePositionCharaDeleteMode = true;
  // A character that leaves forgets its look.
  bool initCharaStateMode = false;

 private:
  void AddDress(const std::string& name, const std::vector<std::string>& fields);
};

// The first of `words` that stands in the tag as a whole word; empty when none does.
std::string GetCharaStateDress(std::string_view str, const std::vector<std::string>& words);
inline std::string GetCharaStateDir(std::string_view str, const std::vector<std::string>& words) {
  return GetCharaStateDress(str, words);
}

}  // namespace orchard
