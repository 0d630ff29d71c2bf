// What the stand-ins show where a phone would show a screen of its own, and how they answer later.
#pragma once

#include <functional>
#include <string>

namespace orchard::platform {

struct Sheet {
  enum class Kind { kPurchase, kRewardedAdvert, kInterstitial, kSignIn, kCompose, kShare, kLink };

  Kind kind;
  std::string detail;
  std::string imageFile;
  std::function<void(bool accepted)> finished;
};

// The application sets this. It shows the sheet and calls its `finished` once.
inline std::function<void(Sheet)> sheetPresenter;

// From the next frame on. Without a presenter the sheet counts as cancelled.
void ShowSheet(Sheet sheet);
// Runs `answer` in the next frame.
void Later(std::function<void()> answer);

}  // namespace orchard::platform
