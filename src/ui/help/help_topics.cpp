#include "ui/help/help_topics.h"

#include "core/system_text_manager.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

void ShowHelpText(Object& page, const SystemLanguage& entry) {
  const auto popUp = kit::PopUp(page, "HelpText", TitleOf(entry), {.size = {656, 760}});
  kit::ScrollText(popUp, "Text", TextOf(entry), at::Fill(8, 0, 8, 0));
  const auto close = [root = Handle<Object>(popUp.root)] { Destroy(root); };
  kit::SecondaryButton(popUp.footer, "Close", caption::close, close, kit::kButtonSize, {.sound = kit::Sound::kCancel});
}

}  // namespace

ScrollView& BuildHelpTopics(Object& page, const Placement& place, const std::vector<HelpTopic>& topics) {
  ScrollView& list = kit::List(page, "Topics", place);
  for (const HelpTopic& topic : topics) {
    kit::MenuRow(*list.content, topic.key, topic.icon, TitleOf(topic.entry),
                 [&page, &entry = topic.entry] { ShowHelpText(page, entry); });
  }
  return list;
}

}  // namespace orchard
