// The frame of a screen that can be reached both before the bars appear and after.
#pragma once

#include "common/header_hooter_common_script.h"
#include "ui/kit/page.h"

namespace orchard {

// A page between the bars where they show; elsewhere one with a title and, given an action, a back button of its own.
inline Object& FramedPage(Object& screen, const kit::Words& title, kit::Action back,
                          std::string_view picture = "backdrop/paper", float veil = 0) {
  const bool bars = HeaderHooterCommonScript::CheckHeaderFooter(screen.name, HeaderHooterCommonScript::Type::Header);
  return bars ? kit::Page(screen, picture, veil) : kit::TitledPage(screen, title, std::move(back), picture, veil);
}

}  // namespace orchard
