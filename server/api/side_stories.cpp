// Side stories: single scenarios that are owned and read, and lead nowhere.
#include "server/api/records.h"
#include "server/rules/reading.h"

namespace orchard::server {

Json SideStoryGet(Call& call) {
  // Nothing is left out: stories that are not owned are described too, with have set to false.
  const auto describe = [&](const SideStory& story) -> Json {
    return {{"sideStoryID", story.id},
            {"characterIDs", story.characters},
            {"title", call.Say(story.title)},
            {"category", story.category},
            {"imagePath", story.picture},
            {"have", Owns(call.account, story)},
            {"read", call.account.readSideStories.contains(story.id)}};
  };
  return {{"sideStories", ListOf(call.catalogue.sideStories, describe)}};
}

Json SideStoryStart(Call& call) {
  const SideStory& story = call.Named("sideStoryID", call.catalogue.sideStories);
  // The script is given out only after this test, while SideStoryGet shows the title without it.
  if (!Owns(call.account, story)) throw Refusal(Status::Forbidden, "the side story is not owned");
  return Merged(ScriptRecord(call, story), {{"sideStoryID", story.id}, {"characterIDs", story.characters}});
}

Json SideStoryFinish(Call& call) {
  const SideStory& story = call.Named("sideStoryID", call.catalogue.sideStories);
  // Finishing a story that is not owned is accepted but leaves no mark. readSideStories keeps an
  // id once, so finishing again changes nothing.
  if (Owns(call.account, story)) call.account.readSideStories.insert(story.id);
  return Accepted();
}

}  // namespace orchard::server
