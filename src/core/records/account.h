// The answers about the account, the user and the downloadable assets.
// Field names are the keys on the wire, odd spellings included.
#pragma once

#include "engine/storage/record_fields.h"

namespace orchard::QARVMainSystem {

struct APIError {
  MaybeText errors;
  std::optional<int> hour;         // hours until the next take-over is allowed
  std::optional<bool> wrongTries;  // the wait is for too many wrong codes or passwords
  ORCHARD_RECORD(errors, hour, wrongTries)
};

// "user/register"
struct Register {
  int userID = 0;
  MaybeText userToken;
  MaybeText transferCode;
  ORCHARD_RECORD(userID, userToken, transferCode)
};

// "transfer/do"
struct TransferDo {
  std::optional<int> userID;
  MaybeText userToken;
  MaybeText transferCode;
  ORCHARD_RECORD(userID, userToken, transferCode)
};

struct TimeGetData {
  MaybeText date;  // UTC
  std::optional<int> timezone_type;
  MaybeText timezone;
  ORCHARD_RECORD(date, timezone_type, timezone)
};

// "time/get"
struct TimeGet {
  std::optional<TimeGetData> time;
  ORCHARD_RECORD(time)
};

struct AppVersion {
  MaybeText platform;
  MaybeText version;  // the accepted versions, separated by ";"
  ORCHARD_RECORD(platform, version)
};

// "app/version/get"
struct AppVersions {
  MaybeList<AppVersion> versions;
  ORCHARD_RECORD(versions)
};

// "user/adblock/check"
struct AdBlockCheck {
  bool adBlock = false;
  ORCHARD_RECORD(adBlock)
};

struct NextScenarios {
  MaybeText scenarioID;
  std::optional<int> requiredTicket;
  std::optional<int> route1RequiredMissionPoint;
  std::optional<int> route1RequiredStoryPoint;
  std::optional<int> route2RequiredMissionPoint;
  std::optional<int> route2RequiredStoryPoint;
  std::optional<int> stage;
  std::optional<int> story;
  ORCHARD_RECORD(scenarioID, requiredTicket, route1RequiredMissionPoint, route1RequiredStoryPoint,
                 route2RequiredMissionPoint, route2RequiredStoryPoint, stage, story)
};

struct ScenarioStatus {
  MaybeText storyID;
  MaybeText currentScenarioID;
  std::optional<int> stage;
  std::optional<int> story;
  std::optional<int> currentStoryPoint;    // affection
  std::optional<int> currentMissionPoint;  // trust
  MaybeList<NextScenarios> nextScenarios;
  ORCHARD_RECORD(storyID, currentScenarioID, stage, story, currentStoryPoint, currentMissionPoint, nextScenarios)
};

// "user/status"
struct UserStatus {
  std::optional<int> userID;
  MaybeText userCreatedAt;  // UTC
  MaybeText firstName;
  MaybeText lastName;
  std::optional<int> point;  // hearts
  MaybeText birthday;
  std::optional<int> coin;  // gems
  std::optional<int> coinFragments;
  MaybeText platform;
  MaybeList<ScenarioStatus> scenarioStatus;
  ORCHARD_RECORD(userID, userCreatedAt, firstName, lastName, point, birthday, coin, coinFragments, platform,
                 scenarioStatus)
};

// "user/name/save"
struct NameSave {
  std::optional<int> userID;
  MaybeText firstName;
  MaybeText lastName;
  ORCHARD_RECORD(userID, firstName, lastName)
};

struct StatusCurrentGetMainStatus {
  MaybeText storyID;
  int currentMissionPoint = 0;
  int currentStoryPoint = 0;
  MaybeText currentScenarioID;
  MaybeList<std::string> nextScenarioIDs;
  int status = 0;
  ORCHARD_RECORD(storyID, currentMissionPoint, currentStoryPoint, currentScenarioID, nextScenarioIDs, status)
};

using StatusCurrentGetEventStatus = StatusCurrentGetMainStatus;

// "user/status/current/get"
struct StatusCurrentGet {
  StatusCurrentGetMainStatus mainStatus;
  StatusCurrentGetEventStatus eventStatus;
  ORCHARD_RECORD(mainStatus, eventStatus)
};

struct CharacterData {
  MaybeText characterID;
  MaybeText firstName;
  MaybeText lastName;
  MaybeText nickname;
  std::optional<int> enable;
  MaybeText storyID;
  ORCHARD_RECORD(characterID, firstName, lastName, nickname, enable, storyID)
};

// "character/get"
struct CharacterGet {
  MaybeList<CharacterData> characters;  // the common entry first
  ORCHARD_RECORD(characters)
};

// One line of the my-data page, kept on the device only.
struct MyData {
  std::string charaID;
  std::string storyID;
  std::string progress;
  std::string scenario;
  // Where that scenario stands in the story: its chapter's number and its own there.
  std::optional<int> stage;
  std::optional<int> part;
  std::optional<int> affection = 0;
  std::optional<int> trust = 0;
};

struct Assets {
  MaybeText assetID;
  MaybeText lang;
  MaybeText fileURL;
  int fileSize = 0;  // bytes
  ORCHARD_RECORD(assetID, lang, fileURL, fileSize)
};

// "asset/get"
struct AssetGet {
  MaybeText timestamp;
  MaybeList<Assets> assets;
  ORCHARD_RECORD(timestamp, assets)
};

struct AssetBundleInfo {
  MaybeText fileName;
  MaybeText category;
  ORCHARD_RECORD(fileName, category)
};

struct AssetBundleList {
  MaybeList<AssetBundleInfo> list;
  ORCHARD_RECORD(list)
};

}  // namespace orchard::QARVMainSystem
