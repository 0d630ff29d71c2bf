// Finds the mistakes in a catalogue that would break a request or strand a player.
#include <algorithm>
#include <set>

#include "server/catalogue/catalogue.h"

namespace orchard::server {
namespace {

// Checks a catalogue and throws at the first mistake, so one run reports one fault. The public
// methods share `seen_`, which CheckStories fills with story ids and CheckExtras later consults,
// so the stories must be checked first.
class Checker {
 public:
  explicit Checker(const Catalogue& catalogue) : catalogue_(catalogue) {}

  void CheckStories() {
    // Covers the routes of events as well. It runs before CheckEvent, which takes the first stage
    // of each route without testing that there is one.
    for (const Place& place : catalogue_.AllStories()) CheckStory(*place.story);
    for (const Event& event : catalogue_.events) CheckEvent(event);
    for (const SideStory& sideStory : catalogue_.sideStories) CheckScript("side story", sideStory);
  }

  void CheckGoods() {
    for (const Gift& gift : catalogue_.presents) {
      ExpectUnique("present", gift.id);
      Expect(gift.gems >= 0 && gift.hearts >= 0 && gift.fragments >= 0, gift.id, "holds a negative amount");
      // The side story is optional, but one that is named must exist.
      if (!gift.sideStory.empty()) ExpectIn(catalogue_.sideStories, gift.sideStory, gift.id);
    }
    for (const StoreItem& item : catalogue_.storeItems) ExpectPresent(item.present, item.id);
    for (const ShopItem& item : catalogue_.shopItems) ExpectPresent(item.present, item.id);
    for (const Gacha& gacha : catalogue_.gachas) {
      for (const std::string& prize : gacha.prizes) {
        // The gacha's id is part of the key, so two gachas may share a present while one gacha may
        // not list it twice.
        ExpectUnique("prize", gacha.id + "/" + prize);
        ExpectPresent(prize, gacha.id);
      }
    }
    for (const std::string& present : catalogue_.loginDays) ExpectPresent(present, "loginDays");
    for (const std::string& present : catalogue_.loginLoop) ExpectPresent(present, "loginLoop");
    Expect(!catalogue_.storeItems.empty(), "storeItems", "is empty");
    // Only the loop must hold something; `loginDays` may be empty.
    Expect(!catalogue_.loginLoop.empty(), "loginLoop", "is empty");
  }

  void CheckExtras() {
    for (const Still& still : catalogue_.stills) CheckUnlock(still.unlock, still.id);
    for (const Tip& tip : catalogue_.tips) CheckUnlock(tip.unlock, tip.id);
    for (const Voice& voice : catalogue_.voices) CheckUnlock(voice.unlock, voice.id);
    for (const Notice& notice : catalogue_.notices) {
      const std::string id = std::to_string(notice.id);
      ExpectUnique("notice", id);
      CheckUnlock(notice.unlock, "notice " + id);
      Expect(notice.category == "update" || notice.category == "bug", "notice " + id, "is neither update nor bug");
    }
    Expect(!catalogue_.quizzes.empty(), "quizzes", "is empty");
    for (const Quiz& quiz : catalogue_.quizzes) {
      // Has to come before the search for the highest points, since the maximum of an empty range
      // is undefined.
      Expect(quiz.answers.size() == 3, quiz.id, "needs three answers");
      Expect(quiz.character.starts_with("chara_"), quiz.id, "must name a resident");
      ExpectIn(catalogue_.characters, quiz.character, quiz.id);
      // The right answer is the one that earns the most, so exactly one may.
      const int most = std::ranges::max(quiz.answers, {}, &QuizAnswer::points).points;
      // Points of 10, 5 and 5 pass, with one answer at the maximum of 10; 10, 10 and 5 fail, with
      // two.
      Expect(std::ranges::count(quiz.answers, most, &QuizAnswer::points) == 1, quiz.id,
             "needs one answer that earns more than the others");
    }
    // All five categories must be there. The loop below then checks every category in the
    // catalogue, including further ones.
    for (const char* id : {"A", "B", "C", "D", "all"}) ExpectIn(catalogue_.checks, id, "checks");
    for (const CheckCategory& check : catalogue_.checks) {
      Expect(check.comments.size() == 3, "check " + check.id, "needs three comments");
      // "all" is exempt from needing items and selections, though it still needs its three
      // comments.
      Expect(check.id == "all" || (!check.items.empty() && check.selections.size() > 1), "check " + check.id,
             "needs items and selections");
    }
  }

 private:
  // The error is a plain runtime_error, not a Refusal, because the fault lies in the catalogue and
  // not in a request. The arguments are evaluated before the call, so a condition must be valid to
  // compute even when an earlier part of the entry is doubtful.
  static void Expect(bool sound, const std::string& subject, const std::string& complaint) {
    if (!sound) throw std::runtime_error("catalogue: " + subject + " " + complaint);
  }

  template <class Entry>
  static void ExpectIn(const std::vector<Entry>& entries, const std::string& id, const std::string& subject) {
    // An empty id is looked up like any other, so callers with an optional reference test for
    // emptiness first.
    Expect(Find(entries, id), subject, "names the unknown \"" + id + "\"");
  }

  void ExpectPresent(const std::string& id, const std::string& subject) { ExpectIn(catalogue_.presents, id, subject); }

  // Records the id under its kind, so a story and a stage may share an id but two stages may not,
  // even in different stories.
  void ExpectUnique(const std::string& kind, const std::string& id) {
    Expect(!id.empty(), "a " + kind, "has no id");
    Expect(seen_.insert(kind + " " + id).second, kind + " " + id, "occurs twice");
  }

  void CheckScript(const std::string& kind, const Script& script) {
    ExpectUnique(kind, script.id);
    Expect(script.routes.size() == 1 || script.routes.size() == 2, script.id, "needs one or two routes");
    // The first test rules out a single choice, the second more than three, which leaves 0, 2 or
    // 3.
    Expect(script.choices.size() != 1 && script.choices.size() <= 3, script.id, "needs no, two or three choices");
    for (const Choice& choice : script.choices) {
      // One empty translation is enough to fail, so a choice needs its text in every language.
      Expect(std::ranges::none_of(choice.script.translations, &std::string::empty), script.id, "has an empty choice");
    }
  }

  void CheckStory(const Story& story) {
    ExpectUnique("story", story.id);
    Expect(!story.stages.empty(), story.id, "has no stages");
    for (const Stage& stage : story.stages) {
      ExpectUnique("stage", stage.id);
      // Compares addresses, not contents: looking up the stage's number must lead back to this
      // very stage.
      Expect(story.FindStage(stage.stage) == &stage, stage.id, "repeats a stage number");
      Expect(!stage.scenarios.empty(), stage.id, "has no scenarios");
      if (!stage.present.empty()) ExpectPresent(stage.present, stage.id);
      for (const Scenario& scenario : stage.scenarios) CheckScript("scenario", scenario);
    }
  }

  void CheckEvent(const Event& event) {
    ExpectUnique("event", event.id);
    // An event that is not running may leave `playDays` at zero.
    Expect(!event.running || event.playDays > 0, event.id, "needs playDays");
    // The test for emptiness comes first, because front() on an empty vector is undefined.
    Expect(!event.routes.empty() && event.routes.front().IsPrologue(), event.id, "must open with a prologue route");
    for (const Story& route : event.routes) {
      const ScriptRoute& opening = route.First().routes.front();
      // Only the first character has to be a resident; the others are not looked at here.
      Expect(!route.characters.empty() && route.characters.front().starts_with("chara_"), route.id,
             "must name a resident first");
      Expect(route.stages.front().id.find("common") != std::string::npos, route.id, "must open with a common stage");
      // Both point thresholds must be zero on the first script route, or the opening would be
      // gated.
      Expect(opening.storyPoints == 0 && opening.missionPoints == 0, route.id, "must open without a gate");
    }
    for (const Reward& reward : event.rewards) {
      ExpectUnique("reward", event.id + "/" + reward.id);
      // The route is sought in this event alone, so a reward cannot name a route of another event.
      ExpectIn(event.routes, reward.route, reward.id);
      ExpectPresent(reward.present, reward.id);
      Expect(reward.ending == "happy" || reward.ending == "normal", reward.id, "is neither happy nor normal");
    }
  }

  void CheckUnlock(const Unlock& unlock, const std::string& subject) const {
    // An empty story means that there is no condition, and the stage is then ignored.
    if (unlock.story.empty()) return;
    Expect(
        seen_.contains("story " + unlock.story) && catalogue_.LocateStory(unlock.story).story->FindStage(unlock.stage),
        subject, "is unlocked by an unknown stage of " + unlock.story);
  }

  // Only a reference, so the catalogue must outlive the checker.
  const Catalogue& catalogue_;
  // Keys such as "story x" or "reward event/x", made of the kind, a blank and the id.
  std::set<std::string> seen_;
};

}  // namespace

void CheckCatalogue(const Catalogue& catalogue) {
  // One checker serves all three passes, since a fresh one would have forgotten the stories that
  // the unlock conditions refer to.
  Checker checker(catalogue);
  checker.CheckStories();
  checker.CheckGoods();
  checker.CheckExtras();
}

}  // namespace orchard::server
