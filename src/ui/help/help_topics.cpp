/*
 * Turns help entries into menu rows and shows an entry's title and text in a pop-up. Both take
 * their words from the same record, and a topic's own action, when set, replaces the pop-up.
 */
#include "ui/help/help_topics.h"

#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "ui/kit/kit.h"
#include "ui/ruby/ruby_text.h"

namespace orchard {
namespace {

std::string WithoutTabs(const std::string& text) { return ReplaceAll(text, "\t", ""); }

}  // namespace

kit::PopUpParts ShowHelpText(Object& page, const SystemLanguage& entry) {
  const auto popUp = kit::PopUp(page, "HelpText", WithoutTabs(TitleOf(entry)), {.size = {656, 760}});
  // A text may give readings of hard words: [word'reading].
  AddRuby(kit::ScrollText(popUp, "Text", WithoutTabs(TextOf(entry)), at::Fill(8, 0, 8, 0)));
  // Holds a handle to the root, because the action runs long after this function has returned.
  const auto close = [root = Handle<Object>(popUp.root)] { Destroy(root); };
  kit::SecondaryButton(popUp.footer, "Close", caption::close, close, kit::kButtonSize, {.sound = kit::Sound::kCancel});
  return popUp;
}

ScrollView& BuildHelpTopics(Object& page, const Placement& place, const std::vector<HelpTopic>& topics) {
  ScrollView& list = kit::List(page, "Topics", place);
  for (const HelpTopic& topic : topics) {
    // Refers to the page and the language record themselves, so both must outlive the row. The
    // topic may go, as its entry is only a reference.
    const kit::Action showText = [&page, &entry = topic.entry] { ShowHelpText(page, entry); };
    kit::MenuRow(*list.content, topic.key, topic.icon, TitleOf(topic.entry), topic.open ? topic.open : showText);
  }
  return list;
}

}  // namespace orchard
