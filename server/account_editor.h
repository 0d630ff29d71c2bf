// Prepares and inspects one account of a `LocalServer`, behind the back of HTTP. Unknown ids throw.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/accounts/account.h"

namespace orchard::server {

class GameService;
struct Player;

// A light handle that is valid for as long as its server lives. Every change gives the handle back, so calls chain.
class AccountEditor {
 public:
  AccountEditor(GameService& service, const Account& account, std::string token);

  // Everything as it is now: `State().gems`, `.hearts`, `.readSideStories`, ...
  Account State() const;
  // The present box as it is now, oldest first.
  std::vector<Present> Presents() const;
  // Of a main story or an event route.
  Progress ProgressIn(const std::string& storyID) const;

  AccountEditor& Edit(const std::function<void(Account&)>& change);
  // Changes presents that are in the box; it takes none out.
  AccountEditor& EditPresents(const std::function<void(std::vector<Present>&)>& change);
  AccountEditor& SetGems(int gems);
  AccountEditor& SetHearts(int hearts);
  AccountEditor& SetPoints(const std::string& storyID, int storyPoints, int missionPoints);
  AccountEditor& SetPassword(const std::string& password);
  // The code that a take-over asks for, kept as the server keeps codes.
  AccountEditor& SetTransferCode(const std::string& code);
  // Puts one of the catalogue's presents into the box.
  AccountEditor& GivePresent(const std::string& giftID);
  AccountEditor& JoinEvent(const std::string& eventID);

  // These play without choices, so they earn no story points; for an event's route they join the event first.
  // Finishes every scenario that leads to this one, which becomes the next.
  AccountEditor& AdvanceTo(const std::string& scenarioID);
  // Finishes this one as well.
  AccountEditor& FinishScenario(const std::string& scenarioID);
  // Up to the ending choice.
  AccountEditor& AdvanceToEndings(const std::string& storyID);
  // To its end, the happy one if it has two.
  AccountEditor& FinishStory(const std::string& storyID);
  // Makes it owned and read.
  AccountEditor& FinishSideStory(const std::string& sideStoryID);
  // The digest, the prologue and the common story.
  AccountEditor& FinishOpening();

  int id;
  std::string token;         // empty unless the account came from `LocalServer::CreateAccount`
  std::string transferCode;  // as it was when the handle was made

 private:
  AccountEditor& Play(const std::function<void(const Player&)>& play);
  AccountEditor& PlayUpTo(const std::string& scenarioID, bool inclusive);

  GameService* service_;
};

}  // namespace orchard::server
