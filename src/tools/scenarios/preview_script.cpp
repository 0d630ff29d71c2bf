#include "tools/scenarios/preview_script.h"

#include <fmt/core.h>

#include <algorithm>

#include "scenario/script/script.h"

namespace orchard::tools {
namespace {

// A text runs to the next empty line, so one that a label, a choice or a jump follows must end with one.
std::string Ended(std::string text) {
  if (text.empty()) return text;
  while (!text.ends_with("\n\n")) text += '\n';
  return text;
}

// A comment inside a text is left out of it and does not end it.
bool EndsAText(std::string_view line) {
  const LineKind kind = KindOf(line);
  return kind != LineKind::kText && kind != LineKind::kBlank && !line.starts_with(';');
}

}  // namespace

std::string Carried(std::string_view typed) {
  std::string script;
  bool inText = false;
  for (size_t start = 0; start <= typed.size();) {
    const size_t end = std::min(typed.find('\n', start), typed.size());
    const std::string_view line = typed.substr(start, end - start);
    // Only an empty line ends a text: one of blanks is more of it.
    const bool ended = inText && EndsAText(line);
    if (ended) script += '\n';
    inText = KindOf(line) == LineKind::kText || (inText && !ended && !line.empty() && line != "\r");
    script += typed.substr(start, end + 1 - start);
    start = end + 1;
  }
  return script;
}

namespace {

// The block's text and choice, and then the label at which its options meet again.
std::string BlockScript(ScenarioFields& scenario, int number, std::string_view nextLabel) {
  const ScenarioFields::Block block = scenario.BlockAt(number);
  std::string script = Ended(Carried(block.text));
  if (block.select == ScenarioFields::kWithChoice) {
    std::string sections;
    for (int index = 0; const ScenarioFields::Option& option : block.options) {
      const std::string target = fmt::format("*select{:02}_{:02}", number, ++index);
      if (option.body.empty()) continue;
      script += "[seladd text=\"" + option.label + "\" target=" + target + "]\n";
      sections += target + "|\n\n" + Ended(Carried(option.body)) + fmt::format("[next target={}]\n", nextLabel);
    }
    script += "[select]\n" + sections;
  }
  return script + fmt::format("{}|\n", nextLabel);
}

}  // namespace

std::string PreviewScript(ScenarioFields scenario) {
  return BlockScript(scenario, 1, "*honbun02") + BlockScript(scenario, 2, "*gouryu") + Carried(scenario.gouryu);
}

}  // namespace orchard::tools
