/*
 * Hands addresses to the platform's URL opener, filtering those that callers pass in.
 */
#include "core/links.h"

#include "core/counters.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/net/url.h"
#include "platform/services.h"

namespace orchard::QARVMainSystem {

void OpenURL(std::string_view address) {
  // Escaping comes first, so that the text checked is exactly the text opened and logged.
  const std::string escaped = url::EscapeAddress(address);
  if (!url::MayOpen(escaped)) return log::Warning("\"{}\" is no web address, so it is not opened", escaped);
  platform::GetUrlOpener().Open(escaped);
}

void OpenStorePage() { platform::GetUrlOpener().Open(settings.storePageURL); }

// Puts the prompt off whether or not the store page opened.
void ReviewStoreOpen() {
  OpenStorePage();
  UpdateReviewRecoveryTime(kDaysBetweenReviews, true);
}

}  // namespace orchard::QARVMainSystem
