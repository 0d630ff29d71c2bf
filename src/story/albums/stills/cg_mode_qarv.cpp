/*
 * Sorts the held stills by tab once, cuts the chosen tab's stills into grid lines and plays a
 * pressed still in the viewer. The lines are dressed later by the lazy list, through
 * ContentLineObjectTemplate, and a cell's press is expected to come back through CGShowStart.
 */
#include "story/albums/stills/cg_mode_qarv.h"

#include "core/input_pause.h"
#include "engine/base/strings.h"
#include "engine/toolkit/focus.h"
#include "story/albums/character_tab.h"

namespace orchard {

void CGmode_QARV::OnCreate() {
  constexpr int kCommonEntry = -1;
  for (const auto& still : HeldList(QARVMainSystem::stillGet, &QARVMainSystem::StillGet::stills)) {
    for (const std::string& id : still.characterIDs) {
      for (int tab = 0; tab < std::ssize(stillDataList); ++tab) {
        // An id that matches entry 0 of the character data goes into tabs 0 to 5. Any other id
        // goes where it is character `tab` + 1, so a still with two characters can stand in two
        // tabs.
        const bool common = tab < kAllCharactersTab && IsCharacterOfTab(id, kCommonEntry);
        if (!common && !IsCharacterOfTab(id, tab)) continue;
        stillDataList[tab].stilldatas.push_back({still.imagePath, still.enable, still.stillID});
      }
    }
  }
}

void CGmode_QARV::SetStillLine(int no) {
  list->Clear();
  const std::span<const StillData> stills = stillDataList.at(no).stilldatas;
  // Five stills with two cells a line give lines of 2, 2 and 1.
  for (size_t first = 0; first < stills.size(); first += retsuNum) {
    const auto cells = stills.subspan(first, std::min<size_t>(retsuNum, stills.size() - first));
    // `cells` points into stillDataList, which must not change while lines exist, because a line
    // is dressed again whenever it comes near.
    list->Append("CGmodeScrollViewContentLineObject" + std::to_string(first / retsuNum),
                 [this, cells](Object& line) { ContentLineObjectTemplate(line, cells); });
  }
  list->view->SetVerticalPosition(1);
}

void CGmode_QARV::CGShowStart(std::string filename) {
  if (filename.empty()) return;
  kit::PlaySound(kit::Sound::kOk);
  CGView->Owner().SetActive(true);
  focus::Select(nullptr);
  Start(View(std::move(filename)));
}

Routine<> CGmode_QARV::View(std::string filename) {
  // Held until the routine ends, so the pause also covers the closing fade.
  const InputPause pause;
  for (const std::string& part : Split(filename, ';')) {
    co_await CGView->CGShow(part);
    // A request to close skips the remaining parts but still runs the fade below.
    if (!co_await CGView->AwaitNext()) break;
  }
  co_await CGView->CGHide();
  CGView->Owner().SetActive(false);
}

}  // namespace orchard
