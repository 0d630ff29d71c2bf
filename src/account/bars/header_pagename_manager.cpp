/*
 * Names the current page in the header and scrolls its description. A screen change goes through
 * Follow: CheckPageNameUIShow resets the strips, then CheckPageNameShow picks title, description
 * and strip. MyPage stops after the reset, as it shows no name. OnUpdate drives the ticker by
 * countf_, which SetPageDescription sets back for a new text.
 */
#include "account/bars/header_pagename_manager.h"

#include "account/bars/page_plates.h"
#include "core/system_text_manager.h"
#include "engine/scene/screens.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

constexpr float kTickerSpeed = 5;
constexpr float kRestFrames = 120;

}  // namespace

void HeaderPagenameManager::OnCreate() {
  screens::loaded.Connect(*this, [this](const std::string& screen, LoadMode mode) {
    // A load in another mode leaves the name alone until the active screen changes, which the
    // second subscription reports.
    if (mode == LoadMode::kReplace) Follow(screen);
  });
  screens::activeChanged.Connect(*this, [this](const std::string&, const std::string& screen) { Follow(screen); });
}

void HeaderPagenameManager::Follow(std::string_view screen) {
  if (CheckPageNameUIShow(screen)) CheckPageNameShow(screen);
}

bool HeaderPagenameManager::CheckPageNameUIShow(std::string_view screen) {
  const bool named = screen != "MyPage";
  SetShown(statusUI, true);
  pagenameOnlyUI->SetActive(false);
  pageNameUI->SetActive(named);
  return named;
}

void HeaderPagenameManager::CheckPageNameShow(std::string_view screen) {
  const PagePlate* page = PlateOf(screen);
  for (Object* plate : plates->Children()) plate->SetActive(page && plate->name == page->name);
  blankPlate->SetActive(!page);

  // A page without a description of its own does not show that of the page before.
  const bool described = page && page->description;
  scrollRect->Owner().SetActive(described);
  if (described) SetPageDescription(TextOf(Etc().*page->description));

  const bool nameOnly = page && page->nameOnly && type == Type::Type_A && statusUI;
  SetShown(statusUI, !nameOnly);
  pageNameUI->SetActive(!nameOnly);
  pagenameOnlyUI->SetActive(nameOnly);
  // There is one set of titles for both strips, so it moves to the one that is shown.
  plates->SetParent(nameOnly ? *pagenameOnlyUI : *pageNameUI);
}

void HeaderPagenameManager::SetPageDescription(std::string text) {
  pageDescription->text = std::move(text);
  // A short text fills the strip, so that it can be centred in it.
  const float strip = scrollRect->Owner().ActualSize().x;
  pageDescription->Owner().size.x = std::max(pageDescription->PreferredWidth(), strip);
  scrollRect->SetHorizontalPosition(0);
  // A text 500 wide steps by 0.01 and starts at -1.2. It rests for about 120 updates, scrolls for
  // 100, rests at the end for another 100 and starts over.
  countf_ = -TickerStep() * kRestFrames;
}

float HeaderPagenameManager::TickerStep() const {
  const float width = pageDescription->PreferredWidth();
  // An empty text gives 0, which avoids the division and keeps the ticker still.
  return width > 0 ? kTickerSpeed / width : 0;
}

void HeaderPagenameManager::OnUpdate() {
  if (!scrollRect->IsRunning()) return;
  countf_ += TickerStep();
  if (countf_ > 2) countf_ = -TickerStep() * kRestFrames;
  // The clamp turns the stretches below 0 and above 1 into the rests at both ends.
  scrollRect->SetHorizontalPosition(Clamp01(countf_));
}

}  // namespace orchard
