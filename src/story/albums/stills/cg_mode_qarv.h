// The still album: the stills that the server lists, as a grid for each character.
#pragma once

#include <array>
#include <span>

#include "story/albums/lazy_list.h"
#include "story/albums/stills/still_viewer.h"

namespace orchard {

class CGmode_QARV : public Component {
 public:
  struct StillData {
    // One or more picture names, separated by ";".
    std::string fileName;
    bool enable = false;
    std::string stillID;
  };
  struct StillDataList {
    std::vector<StillData> stilldatas;
  };

  // Cells in a line.
  int retsuNum = 2;
  Handle<LazyList> list;
  std::function<void(Object& line, std::span<const StillData> stills)> ContentLineObjectTemplate;
  Handle<StillViewer> CGView;

  void SetStillLine(int no);
  void CGShowStart(std::string filename);

 private:
  // Before the tabs are created, which ask for the first grid.
  void OnCreate() override;
  Routine<> View(std::string filename);

  std::array<StillDataList, 20> stillDataList;
};

}  // namespace orchard
