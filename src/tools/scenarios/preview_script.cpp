#include "tools/scenarios/preview_script.h"

#include <fmt/core.h>

namespace orchard::tools {
namespace {

// A text runs to the next empty line, so one that a label, a choice or a jump follows must end with one.
std::string Ended(std::string text) {
  if (text.empty()) return text;
  while (!text.ends_with("\n\n")) text += '\n';
  return text;
}

// The block's text and choice, and then the label at which its options meet again.
std::string BlockScript(ScenarioFields& scenario, int number, std::string_view nextLabel) {
  const ScenarioFields::Block block = scenario.BlockAt(number);
  std::string script = Ended(block.text);
  if (block.select == ScenarioFields::kWithChoice) {
    std::string sections;
    for (int index = 0; const ScenarioFields::Option& option : block.options) {
      const std::string target = fmt::format("*select{:02}_{:02}", number, ++index);
      if (option.body.empty()) continue;
      script += "[seladd text=\"" + option.label + "\" target=" + target + "]\n";
      sections += target + "|\n\n" + Ended(option.body) + fmt::format("[next target={}]\n", nextLabel);
    }
    script += "[select]\n" + sections;
  }
  return script + fmt::format("{}|\n", nextLabel);
}

}  // namespace

std::string PreviewScript(ScenarioFields scenario) {
  return BlockScript(scenario, 1, "*honbun02") + BlockScript(scenario, 2, "*gouryu") + scenario.gouryu;
}

}  // namespace orchard::tools
