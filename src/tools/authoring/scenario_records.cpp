#include "tools/authoring/scenario_records.h"

namespace orchard::tools {

ScenarioFields::Block ScenarioFields::BlockAt(int number) {
  if (number == 1) {
    return {arasuzi01,
            honbun01,
            honbun01Select,
            {{{honbun01Select01, honbun01Select01_SelectText, honbun01Select01_Trust},
              {honbun01Select02, honbun01Select02_SelectText, honbun01Select02_Trust},
              {honbun01Select03, honbun01Select03_SelectText, honbun01Select03_Trust}}}};
  }
  return {arasuzi02,
          honbun02,
          honbun02Select,
          {{{honbun02Select01, honbun02Select01_SelectText, honbun02Select01_Trust},
            {honbun02Select02, honbun02Select02_SelectText, honbun02Select02_Trust},
            {honbun02Select03, honbun02Select03_SelectText, honbun02Select03_Trust}}}};
}

std::vector<std::string> ScenarioFields::Scripts() const {
  return {honbun01,         honbun01Select01, honbun01Select02,
          honbun01Select03, honbun02,         honbun02Select01,
          honbun02Select02, honbun02Select03, gouryu};
}

}  // namespace orchard::tools
