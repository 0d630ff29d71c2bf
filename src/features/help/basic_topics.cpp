/*
 * Assembles the topics shared by the help and the questions, reading the system texts at each
 * call, so those must be loaded before a page is built.
 */
#include "features/help/basic_topics.h"

#include "core/system_text_manager.h"
#include "ui/kit/indicators.h"

namespace orchard {

std::vector<HelpTopic> GameTopicsAnd(std::initializer_list<HelpTopic> more) {
  const SystemTextItem_Help& help = SystemTextManager::systemTextJson.help;
  std::vector<HelpTopic> topics{
      {"story", "auto_stories", help.story},
      {"storyGauge", kit::kTickets.icon, help.storyGauge},
      {"affection", kit::kAffection.icon, help.affection},
      {"gem", kit::kGems.icon, help.gem},
  };
  topics.reserve(topics.size() + more.size());
  // The elements of an initializer list are const, so they are copied and cannot be moved.
  for (const HelpTopic& topic : more) topics.push_back(topic);
  return topics;
}

HelpTopic DataTransferTopic() {
  return {"dataTransfer", "sync_alt", SystemTextManager::systemTextJson.help.dataTransfer};
}

}  // namespace orchard
