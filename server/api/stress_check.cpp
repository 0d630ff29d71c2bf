// The stress check: questions, scores, history and the hearts that it earns.
#include <climits>

#include "server/api/records.h"
#include "server/base/json_text.h"
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

using Answers = std::map<std::string, std::vector<int>>;

constexpr std::array kSections = {"A", "B", "C", "D"};
// Section D has no category of its own: it is asked and answered only as part of all.
constexpr std::array kCategories = {"A", "B", "C", "all"};
constexpr std::array kLevels = {"low", "middle", "high"};
constexpr std::size_t kHistoryLength = 3;
constexpr std::size_t kLongestMemo = 2000;

// The first selection of a question scores 0.
struct Score {
  int points = 0;
  int most = 0;
};

// Selections and questions are numbered from 1 in catalogue order. Posted answers are selection
// ids, which PostedAnswers checks against the same range.
Json QuestionsRecord(const Call& call, const CheckCategory& section) {
  int selectionID = 0;
  const Json selections = ListOf(section.selections, [&](const Text& title) -> Json {
    return {{"id", ++selectionID}, {"title", call.Say(title)}};
  });
  int id = 0;
  return ListOf(section.items, [&](const Text& item) -> Json {
    return {
        {"id", ++id}, {"question", call.Say(section.question)}, {"item", call.Say(item)}, {"selections", selections}};
  });
}

Json VerdictRecord(const Call& call, const CheckCategory& category, Score score) {
  // Splits the range into three levels. With 10 questions of 4 selections the most is 30: 10
  // points give 30 / 31 = 0, low; 11 give 33 / 31 = 1, middle; 21 give 63 / 31 = 2, high. The
  // added 1 keeps a full score at 2 (90 / 31) and avoids division by zero when nothing was
  // counted.
  const std::size_t level = score.points * kLevels.size() / (score.most + 1);
  return {{"score", score.points}, {"level", kLevels[level]}, {"comment", call.Say(category.comments[level])}};
}

Json SectionRecord(const Call& call, const CheckCategory& section, const std::vector<int>& answers, Score& total) {
  Score score;
  Json details = Json::array();
  for (std::size_t i = 0; i < std::min(answers.size(), section.items.size()); ++i) {
    const int most = static_cast<int>(section.selections.size()) - 1;
    // Selection 4 scores 3. If only three selections are left, most is 2 and the score is held
    // there, which keeps the lookup of the title within the list.
    const int points = std::min(answers[i] - 1, most);  // the questions may have changed since
    score = {score.points + points, score.most + most};
    details.push_back({{"questionNumber", i + 1},
                       {"question", call.Say(section.question)},
                       {"item", call.Say(section.items[i])},
                       {"selection", {{"score", points}, {"title", call.Say(section.selections[points])}}}});
  }
  // Adds up over the sections of one result. ResultRecord needs the sum for the verdict on all,
  // which it can therefore give only after its loop.
  total = {total.points + score.points, total.most + score.most};
  return Merged(VerdictRecord(call, section, score), {{"answers", details}});
}

Json ResultRecord(const Call& call, const CheckResult& result) {
  Json record = {{"id", result.id},
                 {"stressCheckCount", result.id},
                 {"resumeCount", result.resumeCount},
                 {"date", FormatTime(result.takenAt)},
                 {"memo", result.memo}};
  Score total;
  for (const auto& [section, answers] : result.answers) {
    record[section] = SectionRecord(call, Get(call.catalogue.checks, section), answers, total);
  }
  if (result.category == "all") record["all"] = VerdictRecord(call, Get(call.catalogue.checks, "all"), total);
  return record;
}

bool IsBetween(const Json& number, std::size_t least, std::size_t most) {
  // The type test turns away negative numbers, fractions and text before anything is compared.
  return number.is_number_unsigned() && number >= least && number <= most;
}

Answers PostedAnswers(const Call& call, const Json& body) {
  Answers answers;
  for (const std::string id : kSections) {
    const CheckCategory& section = Get(call.catalogue.checks, id);
    const auto posted = body.find("answer" + id);
    if (posted == body.end() || !posted->is_array()) throw Malformed("answer" + id);
    // An empty array means that the section was not answered. It gets no entry, because CategoryOf
    // goes by the number of entries.
    if (posted->empty()) continue;
    const auto isSelection = [&](const Json& answer) { return IsBetween(answer, 1, section.selections.size()); };
    if (posted->size() != section.items.size() || !std::all_of(posted->begin(), posted->end(), isSelection)) {
      throw Malformed("answer" + id);
    }
    posted->get_to(answers[id]);
  }
  return answers;
}

std::string CategoryOf(const Answers& answers) {
  // Four entries make all, and a single A, B or C makes that category. None, two, three, or D
  // alone is refused.
  if (answers.size() == kSections.size()) return "all";
  if (answers.size() == 1 && std::ranges::count(kCategories, answers.begin()->first) != 0)
    return answers.begin()->first;
  throw Malformed("answers");
}

void Store(Call& call, const Answers& answers, int resumeCount) {
  Account& account = call.account;
  // CategoryOf can throw, so it is called before the hearts, counts and history are touched.
  const std::string category = CategoryOf(answers);
  const int hearts = account.paidChecks.insert(category).second ? Get(call.catalogue.checks, category).hearts : 0;
  const int id = account.checks.empty() ? 1 : account.checks.front().id + 1;
  Add(account.hearts, hearts);
  ++account.checkCounts[category];
  // Newest first, which the next id and CheckFinish rely on. With ids 5, 4 and 3 stored, a new
  // check becomes 6 and 3 is dropped, so ids go on rising while the history stays at three.
  account.checks.insert(account.checks.begin(), {id, category, answers, resumeCount, call.now, hearts});
  if (account.checks.size() > kHistoryLength) account.checks.pop_back();
}

}  // namespace

Json CheckIncentive(Call& call) {
  Json counts;
  for (const char* category : kCategories) counts[category] = ValueOf(call.account.checkCounts, category);
  return {{"incentiveAvailable", RewardedChecks(call)}, {"playCount", counts}};
}

Json CheckStart(Call& call) {
  const std::string category = call.Field("category");
  if (std::ranges::count(kCategories, category) == 0) throw Malformed("category");
  call.account.checkUnderWay = true;
  Json answer;
  for (const std::string id : kSections) {
    // The answer has a key for each of the four sections; one that is not asked holds an empty
    // array.
    const bool asked = category == id || category == "all";
    answer["question" + id] = asked ? QuestionsRecord(call, Get(call.catalogue.checks, id)) : Json::array();
  }
  return answer;
}

Json CheckFinish(Call& call) {
  // Whatever its type says: the body is read as JSON, and only here.
  JsonText<Json> text = ReadJson<Json>(call.request.body);
  if (text.tooDeep) throw Refusal(Status::BadRequest, "body nested too deeply");
  Json body = std::move(text.value).value_or(Json());
  // A body without a value has become null and fails the first test, before a key is looked up. A
  // missing key gives null too and fails its own test.
  if (!body.is_object() || !body["lang"].is_string() || !IsBetween(body["resumeCount"], 0, INT_MAX)) {
    throw Malformed("body");
  }
  call.language = LanguageOf(body["lang"]);
  const Answers answers = PostedAnswers(call, body);

  const std::vector<CheckResult>& history = call.account.checks;
  const bool started = std::exchange(call.account.checkUnderWay, false);
  // Without a CheckStart since the last finish, the same answers as in the newest result are taken
  // as a repeat and not stored again. After a new CheckStart they count as a new check.
  const bool repeated = !started && !history.empty() && history.front().answers == answers;
  if (!repeated) Store(call, answers, body["resumeCount"]);
  // history refers to the account's own list, so its front is the result just stored or the one
  // repeated, and addPoint is what that result earned.
  return Merged(ResultRecord(call, history.front()), {{"addPoint", history.front().hearts}});
}

Json CheckGet(Call& call) {
  return {
      {"history", ListOf(call.account.checks, [&](const CheckResult& result) { return ResultRecord(call, result); })}};
}

Json CheckMemoAdd(Call& call) {
  // Only checks still in the history can be found; an id that Store has dropped is unknown.
  const auto result = std::ranges::find(call.account.checks, call.Number("id", 1, INT_MAX), &CheckResult::id);
  if (result == call.account.checks.end()) throw Refusal(Status::NotFound, "unknown check");
  result->memo = call.Field("memo", 0, kLongestMemo, Call::Lines::kMayBreak);
  return Accepted();
}

}  // namespace orchard::server
