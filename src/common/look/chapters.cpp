/*
 * Words a chapter or a part for display, going by its stage number. Two stage numbers stand for
 * endings, and both public functions test for these first, so an ending is named even while no
 * story list is held. An ordinary part needs that list for its chapter's title, whereas
 * ChapterTitle gets the title from its caller.
 */
#include "common/look/chapters.h"

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"
#include "engine/base/strings.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr int kHappyStage = 100;
constexpr int kNormalStage = 200;

constexpr Caption kPartOfChapter{"{chapter}　第{part}話", "{chapter} · Part {part}", "{chapter} · Teil {part}",
                                 "{chapter} · Épisode {part}"};

// Null means an ordinary chapter. An empty stage equals neither constant, so it gives null too.
const Caption* EndingOf(std::optional<int> stage) {
  if (stage == kHappyStage) return &kHappyEnding;
  if (stage == kNormalStage) return &kNormalEnding;
  return nullptr;
}

}  // namespace

std::string ChapterTitle(std::optional<int> stage, std::string_view title) {
  const Caption* ending = EndingOf(stage);
  if (!ending) return std::string(title);
  return title.empty() ? ending->Now() : ending->Now() + " · " + std::string(title);
}

std::string ChapterOfPart(std::string_view storyID, std::optional<int> stage, std::optional<int> part) {
  if (const Caption* ending = EndingOf(stage)) return ending->Now();
  if (!QARVMainSystem::storyGet || !stage) return "";
  const auto* story =
      QARVMainSystem::FindBy(QARVMainSystem::storyGet->stories, &QARVMainSystem::Story::storyID, storyID);
  const auto* chapter = story ? QARVMainSystem::FindBy(story->stages, &QARVMainSystem::Stage::stage, stage) : nullptr;
  if (!chapter || chapter->stageTitle.empty()) return "";
  // Without a part number the chapter is still named, by its title alone.
  if (!part) return chapter->stageTitle;
  return ReplaceAll(ReplaceAll(kPartOfChapter.Now(), "{chapter}", chapter->stageTitle), "{part}",
                    std::to_string(*part));
}

}  // namespace orchard
