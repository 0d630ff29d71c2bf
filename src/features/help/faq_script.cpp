/*
 * Lists the topics of the questions page in order: the shared ones on the game, then the data
 * transfer, then its own from the `faq` texts.
 */
#include "features/help/faq_script.h"

#include "core/system_text_manager.h"
#include "features/help/basic_topics.h"
#include "ui/kit/indicators.h"

namespace orchard {

std::vector<HelpTopic> FAQScript::Topics() {
  const SystemTextItem_FAQ& faq = SystemTextManager::systemTextJson.faq;
  // The four shared topics go in front of these 15, which makes 19. "gem" from there and
  // "aboutDiamond" from here have the same icon but separate texts, so a change to one leaves the
  // other as it is. None of these entries carries an action.
  return GameTopicsAnd({
      DataTransferTopic(),
      {"whatIsQuillmoorHouse", "cottage", faq.whatIsQuillmoorHouse},
      {"aboutTheStory", "menu_book", faq.aboutTheStory},
      {"aboutMission", "flag", faq.aboutMission},
      {"aboutMindCheck", "quiz", faq.aboutMindCheck},
      {"aboutStressCheck", "monitor_heart", faq.aboutStressCheck},
      {"aboutPoints", "stars", faq.aboutPoints},
      {"aboutReliability", kit::kTrust.icon, faq.aboutReliability},
      {"aboutDiamond", kit::kGems.icon, faq.aboutDiamond},
      {"aboutHeart", kit::kHearts.icon, faq.aboutHeart},
      {"aboutMindHeartVoice", "record_voice_over", faq.aboutMindHeartVoice},
      {"aboutEvents", "celebration", faq.aboutEvents},
      {"aboutGacha", "redeem", faq.aboutGacha},
      {"aboutTrade", "storefront", faq.aboutTrade},
      {"aboutMinigame", "extension", faq.aboutMinigame},
  });
}

}  // namespace orchard
