// The answers about mini games, tips, the stress check, voices, notices and banners.
// Field names are the keys on the wire, odd spellings included.
#pragma once

#include "engine/storage/record_fields.h"

namespace orchard::QARVMainSystem {

// The label is under selection here, but under title in MiniGamePlaySelection, so the two types
// can't replace each other.
struct MiniGameSelection {
  std::optional<int> id;
  MaybeText selection;
  ORCHARD_RECORD(id, selection)
};

// "minigame/get"
struct MiniGameGet {
  MaybeText minigameID;
  std::optional<int> requireStamina;
  MaybeText question;
  MaybeList<MiniGameSelection> selections;
  ORCHARD_RECORD(minigameID, requireStamina, question, selections)
};

// Also used for the options of stress check questions, so a change made for the mini game reaches
// those too.
struct MiniGamePlaySelection {
  std::optional<int> id;
  MaybeText title;
  ORCHARD_RECORD(id, title)
};

// "user/minigame/play"
struct MiniGamePlay {
  MaybeText mainStoryID;
  // Optional, so a missing value can be told from 0 trust. RandomGamePlay has plain numbers under
  // the same names, where the two cases look alike.
  std::optional<int> mainStoryMissionPoint;
  MaybeText eventStoryID;
  std::optional<int> eventStoryMissionPoint;
  int skipCpunt = 0;
  // Not the same key as minigameID in MiniGameGet; each name has to stay as it is for its own
  // answer.
  MaybeText mingameID;
  MaybeText question;
  // A single option, although MiniGameGet has a list under the same key.
  std::optional<MiniGamePlaySelection> selections;
  MaybeText tips;
  ORCHARD_RECORD(mainStoryID, mainStoryMissionPoint, eventStoryID, eventStoryMissionPoint, skipCpunt, mingameID,
                 question, selections, tips)
};

// "randomgame/get"
struct RandomGameGet {
  // Starts at 0, so a cost that was not sent looks like a free game. MiniGameGet keeps the two
  // apart with an optional.
  int requireStamina = 0;
  ORCHARD_RECORD(requireStamina)
};

// "user/randomgame/play"
struct RandomGamePlay {
  MaybeText randomgameID;
  MaybeText result;
  MaybeText mainStoryID;
  MaybeText eventStoryID;
  int mainStoryMissionPoint = 0;
  int eventStoryMissionPoint = 0;
  ORCHARD_RECORD(randomgameID, result, mainStoryID, eventStoryID, mainStoryMissionPoint, eventStoryMissionPoint)
};

struct MentalTipsData {
  MaybeText tipsID;
  MaybeText title;
  MaybeList<std::string> characterIDs;
  MaybeText content;
  ORCHARD_RECORD(tipsID, title, characterIDs, content)
};

// "user/mentaltips/get"
struct MentalTipsGet {
  MaybeList<MentalTipsData> tips;
  ORCHARD_RECORD(tips)
};

using CheckStartQuestionSelection = MiniGamePlaySelection;

// The question, its item and its options travel together, and the option IDs are optional numbers,
// so check one before using it.
struct CheckStartQuestion {
  std::optional<int> id;
  MaybeText question;
  MaybeText itemDescription;
  MaybeText item;
  MaybeList<CheckStartQuestionSelection> selections;
  ORCHARD_RECORD(id, question, itemDescription, item, selections)
};

// "user/check/start"
struct CheckStart {
  // The four question lists have the same letters as the four answer lists of CheckFinish_Post, so
  // a section added to one side needs its partner on the other.
  MaybeList<CheckStartQuestion> questionA;
  MaybeList<CheckStartQuestion> questionB;
  MaybeList<CheckStartQuestion> questionC;
  MaybeList<CheckStartQuestion> questionD;
  ORCHARD_RECORD(questionA, questionB, questionC, questionD)
};

// Sent with "user/check/finish".
struct CheckFinish_Post {
  MaybeText lang;
  // Bare numbers without a question ID, so an answer's place in the list is its only link to a
  // question. Leaving out the second of five answers would move the third into the second place
  // and shift the rest with it.
  MaybeList<int> answerA;
  MaybeList<int> answerB;
  MaybeList<int> answerC;
  MaybeList<int> answerD;
  int resumeCount = 0;
  ORCHARD_RECORD(lang, answerA, answerB, answerC, answerD, resumeCount)
};

// Has a score and no option ID, so a stored answer can't be traced back to an option of CheckStart
// by ID.
struct CheckGetHistoryDataAnswerSelection {
  std::optional<int> score;
  MaybeText title;
  ORCHARD_RECORD(score, title)
};

struct CheckGetHistoryDataAnswer {
  std::optional<int> questionNumber;
  MaybeText question;
  MaybeText itemDescription;
  MaybeText item;
  // The one option that was chosen, not the list that was offered. It may be absent, so check it
  // before reading the score.
  std::optional<CheckGetHistoryDataAnswerSelection> selection;
  ORCHARD_RECORD(questionNumber, question, itemDescription, item, selection)
};

// The result block shared by the finish answer and the history, so one piece of display code can
// serve both.
struct CheckGetHistoryData {
  MaybeList<CheckGetHistoryDataAnswer> answers;
  std::optional<int> score;
  MaybeText level;
  MaybeText comment;
  ORCHARD_RECORD(answers, score, level, comment)
};

// "user/check/finish"
struct CheckFinish {
  std::optional<int> id;
  std::optional<int> stressCheckCount;
  // Only the finish answer has this; CheckGetHistory does not. It has to be shown or kept when the
  // check ends, as the history can't supply it later.
  std::optional<int> addPoint;
  MaybeText date;
  MaybeText memo;
  std::optional<int> resumeCount;
  std::optional<CheckGetHistoryData> A;
  std::optional<CheckGetHistoryData> B;
  std::optional<CheckGetHistoryData> C;
  std::optional<CheckGetHistoryData> D;
  std::optional<CheckGetHistoryData> all;
  ORCHARD_RECORD(id, stressCheckCount, addPoint, date, memo, resumeCount, A, B, C, D, all)
};

struct CheckGetHistory {
  std::optional<int> id;
  std::optional<int> stressCheckCount;
  std::optional<int> resumeCount;
  MaybeText date;
  MaybeText memo;
  std::optional<CheckGetHistoryData> A;
  std::optional<CheckGetHistoryData> B;
  std::optional<CheckGetHistoryData> C;
  std::optional<CheckGetHistoryData> D;
  std::optional<CheckGetHistoryData> all;
  ORCHARD_RECORD(id, stressCheckCount, resumeCount, date, memo, A, B, C, D, all)
};

// "user/check/get"
struct CheckGet {
  MaybeList<CheckGetHistory> history;
  ORCHARD_RECORD(history)
};

// Every count starts at 0, so a missing key reads as no plays. Whether counts were sent at all
// shows only in CheckIncentive::playCount.
struct CheckIncentivePlayCount {
  int A = 0;
  int B = 0;
  int C = 0;
  int all = 0;
  ORCHARD_RECORD(A, B, C, all)
};

// "user/check/incentive"
struct CheckIncentive {
  // A list of names and not a flag, in spite of how it reads. Look at its entries, since a list
  // that is present may still be empty.
  MaybeList<std::string> incentiveAvailable;
  std::optional<CheckIncentivePlayCount> playCount;
  ORCHARD_RECORD(incentiveAvailable, playCount)
};

struct HomeVoiceData {
  MaybeText voiceID;
  MaybeText charaID;
  MaybeText category;
  MaybeText conditonScenairoID;
  MaybeText conditonText;
  MaybeText description;
  MaybeText text;
  MaybeText comment;
  MaybeText commentImage;
  MaybeText voiceFile;
  ORCHARD_RECORD(voiceID, charaID, category, conditonScenairoID, conditonText, description, text, comment, commentImage,
                 voiceFile)
};

// "user/homevoice/get"
struct HomeVoiceGet {
  MaybeList<HomeVoiceData> voices;
  ORCHARD_RECORD(voices)
};

// Has the same ten leading fields as HomeVoiceData, then have and listened. The types are
// unrelated to the compiler, so a key added to one must be added to the other by hand.
struct AlbumVoiceData {
  MaybeText voiceID;
  MaybeText charaID;
  MaybeText category;
  MaybeText conditonScenairoID;
  MaybeText conditonText;
  MaybeText description;
  MaybeText text;
  MaybeText comment;
  MaybeText commentImage;
  MaybeText voiceFile;
  bool have = false;
  // Independent of have: nothing in the record stops one from being set without the other.
  bool listened = false;
  ORCHARD_RECORD(voiceID, charaID, category, conditonScenairoID, conditonText, description, text, comment, commentImage,
                 voiceFile, have, listened)
};

// "user/albumvoice/get"
struct AlbumVoiceGet {
  MaybeList<AlbumVoiceData> voices;
  ORCHARD_RECORD(voices)
};

struct Info {
  int id = 0;
  MaybeText infoTitle;
  MaybeText infoOpenDate;
  MaybeText infoCloseDate;
  MaybeText infoData;
  MaybeText category;
  MaybeText scene;
  // This and forceView are numbers, not bools, and start at 0, so a notice without the key has the
  // same value as one sent with 0.
  int enable = 0;
  int forceView = 0;
  MaybeText targetPlatform;
  MaybeText targetCountry;
  MaybeText image_url;
  MaybeText imagePath;
  ORCHARD_RECORD(id, infoTitle, infoOpenDate, infoCloseDate, infoData, category, scene, enable, forceView,
                 targetPlatform, targetCountry, image_url, imagePath)
};

// "info/get"
struct InfoGet {
  MaybeList<Info> info;
  ORCHARD_RECORD(info)
};

// Much the same content as Info under other keys: title, data and closeDate instead of infoTitle,
// infoData and infoCloseDate. There is no opening date.
struct LimitInfo {
  int id = 0;
  MaybeText targetCountry;
  MaybeText targetPlatform;
  // A plain number, so 0 may mean either that the key was missing or that 0 was sent.
  int limitTime = 0;
  MaybeText closeDate;
  MaybeText title;
  MaybeText data;
  MaybeText category;
  MaybeText imagePath;
  MaybeText scene;
  int enable = 0;
  int forceView = 0;
  MaybeText image_url;
  ORCHARD_RECORD(id, targetCountry, targetPlatform, limitTime, closeDate, title, data, category, imagePath, scene,
                 enable, forceView, image_url)
};

// "limitinfo/get"
struct LimitInfoGet {
  MaybeList<LimitInfo> limitInfo;
  ORCHARD_RECORD(limitInfo)
};

struct BannerData {
  MaybeText bannerID;
  MaybeText imagePath;
  MaybeText description;
  MaybeText scene;
  int enable = 0;
  MaybeText targetPlatform;
  MaybeText targetCountry;
  MaybeList<std::string> characterIDs;
  MaybeText sceneCategoty;
  // A list, whereas the shared bannerJumpID holds one item, so opening a banner means picking an
  // entry, and an empty list leaves none to pick. The same goes for characterIDs and
  // bannerJumpCharaID.
  MaybeList<std::string> itemIDs;
  ORCHARD_RECORD(bannerID, imagePath, description, scene, enable, targetPlatform, targetCountry, characterIDs,
                 sceneCategoty, itemIDs)
};

// "banner/get"
struct BannerGet {
  MaybeList<BannerData> banners;
  ORCHARD_RECORD(banners)
};

}  // namespace orchard::QARVMainSystem
