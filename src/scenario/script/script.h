// A script's text, cut into lines and text blocks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

enum class LineKind {
  kBlank,
  kIgnored,  // a comment, a label or a line that begins with "#"
  kCommand,
  kTags,
  kSpeaker,
  kText,      // the first line of a text block
  kMoreText,  // a later one, whatever it begins with
};

// What a line is on its own, outside a text: within one, every line up to the next empty one is more of it.
LineKind KindOf(std::string_view line);

// Lines and blocks are counted from 0, in file order.
class Script {
 public:
  struct Line {
    std::string text;
    LineKind kind = LineKind::kBlank;
    int blocksBefore = 0;
  };

  Script() = default;
  // Invalid UTF-8 is replaced.
  Script(std::string name, std::string_view text);

  const std::string& Name() const { return name_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  const Line& operator[](int line) const { return lines_[line]; }

  // The lines of the block that begins at `line`, without its comments.
  std::string BlockText(int line) const;
  // The label's first line, unless it is the very next thing after `from`.
  std::optional<int> FindLabel(std::string_view target, int from = 0) const;
  std::optional<int> FindTrimmed(std::string_view text) const;

 private:
  std::string name_;
  std::vector<Line> lines_;
};

// Puts the player's names in the place of "[主人公]", "[主人公苗字]" and "[主人公氏名]".
std::string WithPlayerNames(std::string_view text);

struct Speaker {
  std::string id;  // what stands before a "/", else the name
  std::string shownName;
};

Speaker ReadSpeakerLine(std::string_view line);

}  // namespace orchard
