// The quiz and the random game, which earn mission points.
#include "server/api/handlers.h"
#include "server/rules/events.h"
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

constexpr int kStaminaPerPlay = 1;
constexpr int kMostSkips = 99;
constexpr int kAdvertBonusCount = 999;  // not a number of plays: one bonus for an advert
constexpr int kAdvertBonus = 30;
constexpr int kSkippedQuiz = 30;

struct RandomResult {
  const char* name;
  int points;
};
constexpr RandomResult kRandomResults[] = {{"win", 50}, {"draw", 30}, {"lose", 20}};

bool IsAdvertBonus(const Call& call) { return call.request.Field("skipCount") == std::to_string(kAdvertBonusCount); }
int PlayCount(const Call& call) { return call.Has("skipCount") ? call.Number("skipCount", 1, kMostSkips) : 1; }

// The device may still name a route of an event that it has left.
const Story* PlayedRoute(const Call& call) {
  const Event* event = Find(call.catalogue.events, call.account.joinedEvent);
  if (!event || RestTime(call, *event) == 0 || !call.Has("eventStoryID")) return nullptr;
  return Find(event->routes, call.Field("eventStoryID"));
}

Json Award(Call& call, int points) {
  const auto credit = [&](const Story& story) {
    int& balance = call.account.progress[story.id].missionPoints;
    Add(balance, points);
    return balance;
  };
  const Story& story = call.Named("storyID", call.catalogue.stories);
  const Story* route = PlayedRoute(call);
  return {{"mainStoryID", story.id},
          {"mainStoryMissionPoint", credit(story)},
          {"eventStoryID", route ? route->id : ""},
          {"eventStoryMissionPoint", route ? credit(*route) : 0}};
}

Json AnswerQuiz(Call& call) {
  const Quiz& quiz = call.Named("minigameID", call.catalogue.quizzes);
  const int selection = call.Number("selection", 1, static_cast<int>(quiz.answers.size()));
  const QuizAnswer& answer = quiz.answers[selection - 1];
  return Merged(Award(call, answer.points), {{"mingameID", quiz.id},  // spelled so on the wire, like "skipCpunt"
                                             {"question", call.Say(quiz.question)},
                                             {"selections", {{"id", selection}, {"title", call.Say(answer.text)}}},
                                             {"tips", call.Say(quiz.tip)}});
}

// The answer raises the trust of the story that it is asked on, so the question is about that story's resident. A
// story of no one resident, or one without questions, may be asked any.
std::vector<const Quiz*> QuizzesFor(const Call& call) {
  const Story* story = call.Has("storyID") ? Find(call.catalogue.stories, call.Field("storyID")) : nullptr;
  std::vector<const Quiz*> fitting;
  for (const Quiz& quiz : call.catalogue.quizzes) {
    if (story && quiz.character == story->character) fitting.push_back(&quiz);
  }
  if (fitting.empty()) {
    for (const Quiz& quiz : call.catalogue.quizzes) fitting.push_back(&quiz);
  }
  return fitting;
}

}  // namespace

Json MiniGameGet(Call& call) {
  const std::vector<const Quiz*> quizzes = QuizzesFor(call);
  const Quiz& quiz = *quizzes[call.Draw(quizzes.size())];
  int id = 0;
  const auto describe = [&](const QuizAnswer& answer) -> Json {
    return {{"id", ++id}, {"selection", call.Say(answer.text)}};
  };
  return {{"minigameID", quiz.id},
          {"requireStamina", kStaminaPerPlay},
          {"question", call.Say(quiz.question)},
          {"selections", ListOf(quiz.answers, describe)}};
}

Json MiniGamePlay(Call& call) {
  if (call.Has("selection")) return AnswerQuiz(call);
  if (IsAdvertBonus(call)) return Award(call, kAdvertBonus);
  if (!call.Has("skipCount")) return {{"skipCpunt", 0}};
  const int plays = PlayCount(call);
  return Merged(Award(call, plays * kSkippedQuiz), {{"skipCpunt", plays}});
}

Json RandomGameGet(Call&) { return {{"requireStamina", kStaminaPerPlay}}; }

Json RandomGamePlay(Call& call) {
  if (IsAdvertBonus(call)) return Award(call, kAdvertBonus);
  int points = 0;
  std::size_t best = std::size(kRandomResults) - 1;
  for (int plays = PlayCount(call); plays > 0; --plays) {
    const std::size_t result = call.Draw(std::size(kRandomResults));
    points += kRandomResults[result].points;
    best = std::min(best, result);
  }
  return Merged(Award(call, points), {{"randomgameID", "stroll"}, {"result", kRandomResults[best].name}});
}

}  // namespace orchard::server
