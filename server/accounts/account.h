// Everything that the server knows about one player.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/base/time.h"

namespace orchard::server {

// What finishing a scenario brought, kept so that a repeated finish is answered alike.
struct Outcome {
  int clearPresent = 0;
  std::vector<int> rewardPresents;
  std::vector<std::string> stills;
  std::string tip;
  bool firstEnding = false;

  bool operator==(const Outcome&) const = default;
};

// The position in a main story or an event route.
struct Progress {
  std::string lastScenario;     // empty before the first
  std::string startedScenario;  // the next one, once started and until it is finished
  int storyPoints = 0;
  int missionPoints = 0;
  Outcome lastOutcome;

  bool operator==(const Progress&) const = default;
};

struct Present {
  int id = 0;
  std::string gift;
  Time sentAt = 0;
  Time receivedAt = 0;  // 0 while it waits

  bool operator==(const Present&) const = default;
};

struct CheckResult {
  int id = 0;
  std::string category;
  std::map<std::string, std::vector<int>> answers;
  int resumeCount = 0;
  Time takenAt = 0;
  int hearts = 0;
  std::string memo;

  bool operator==(const CheckResult&) const = default;
};

struct Account {
  int id = 0;
  Time createdAt = 0;
  std::string platform;
  std::string firstName;
  std::string lastName;
  std::string birthday;

  // Only the code that this process issued; the store keeps its salted hash, like a password's.
  std::string transferCode;
  std::string transferCodeHash;
  std::string previousTransferCodeHash;  // works until the new device has been heard from
  std::string passwordHash;
  Time transferredAt = 0;

  int gems = 0;
  int hearts = 0;
  int fragments = 0;
  bool adBlock = false;

  std::map<std::string, Progress> progress;  // by story or route
  std::string lastStory;
  std::map<std::string, std::set<int>> readRoutes;  // by scenario
  std::set<std::string> ownedSideStories;
  std::set<std::string> readSideStories;
  std::set<std::string> heardVoices;

  std::string joinedEvent;
  Time joinedAt = 0;
  std::set<std::string> playedEvents;

  int lastPresentID = 0;                      // the presents themselves are in the account's `PresentBox`
  std::map<std::string, int> givenOnce;       // the present that each one-time occasion brought
  std::map<std::string, int> storePurchases;  // by store item
  std::set<std::string> tradedItems;
  std::map<std::string, std::set<std::string>> prizes;  // by gacha

  int loginDay = 0;
  Present loginPresent;

  std::vector<CheckResult> checks;  // newest first
  std::map<std::string, int> checkCounts;
  std::set<std::string> paidChecks;
  bool checkUnderWay = false;

  bool operator==(const Account&) const = default;
};

}  // namespace orchard::server
