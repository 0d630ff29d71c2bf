// The shape of "Json/SystemText". Entry names are the file's keys, odd spellings included.
#pragma once

#include "engine/storage/record_fields.h"

namespace orchard {

// Both strings are plain, so an entry that was never filled looks the same as one whose text is
// empty.
struct SystemText {
  std::string title;
  std::string text;
  ORCHARD_RECORD(title, text)
};

// One entry in four languages, each with its own title and text. There is no fallback between
// them: an empty `fr` stays empty even if `en` is filled. A fifth language needs a member and its
// name in the list below, and then exists for all entries at once, since the sections are built
// from this type.
struct SystemLanguage {
  SystemText en;
  SystemText fr;
  SystemText de;
  SystemText ja;
  ORCHARD_RECORD(en, fr, de, ja)
};

// The entries of the help section. The member names double as keys, so renaming one in an editor
// also changes what is looked up in the file; change both together.
struct SystemTextItem_Help {
  SystemLanguage story;
  SystemLanguage storyGauge;
  SystemLanguage affection;
  SystemLanguage gem;
  SystemLanguage useOfMaterials;
  SystemLanguage dataTransfer;
  SystemLanguage compatibleTerminal;
  // A full entry of its own beside `compatibleTerminal`, with its own four languages. Nothing in
  // the record chooses between the two or copies one to the other, so an edit to a shared sentence
  // has to be made twice.
  SystemLanguage compatibleTerminal_ios;
  SystemLanguage inquire;
  SystemLanguage privacyPolicy;
  SystemLanguage termsOfService;
  SystemLanguage notationBasedOnFundSettlementLaw;
  SystemLanguage displayBasedOnSpecifiedCommercialTransactionsLaw;
  // The second pair with an `_ios` twin. The other help entries have one form for both platforms.
  SystemLanguage displayBasedOnSpecifiedCommercialTransactionsLaw_ios;
  SystemLanguage credit;
  ORCHARD_RECORD(story, storyGauge, affection, gem, useOfMaterials, dataTransfer, compatibleTerminal,
                 compatibleTerminal_ios, inquire, privacyPolicy, termsOfService, notationBasedOnFundSettlementLaw,
                 displayBasedOnSpecifiedCommercialTransactionsLaw, displayBasedOnSpecifiedCommercialTransactionsLaw_ios,
                 credit)
};

// Questions of the general FAQ. `aboutMission` also occurs in `SystemTextItem_EventFAQ`; the two
// do not clash, because one is reached through `faq` and the other through `eventfaq`.
struct SystemTextItem_FAQ {
  SystemLanguage whatIsQuillmoorHouse;
  SystemLanguage aboutTheStory;
  SystemLanguage aboutMission;
  SystemLanguage aboutMindCheck;
  SystemLanguage aboutStressCheck;
  SystemLanguage aboutPoints;
  SystemLanguage aboutReliability;
  SystemLanguage aboutDiamond;
  SystemLanguage aboutHeart;
  SystemLanguage aboutMindHeartVoice;
  SystemLanguage aboutEvents;
  SystemLanguage aboutGacha;
  SystemLanguage aboutTrade;
  SystemLanguage aboutMinigame;
  ORCHARD_RECORD(whatIsQuillmoorHouse, aboutTheStory, aboutMission, aboutMindCheck, aboutStressCheck, aboutPoints,
                 aboutReliability, aboutDiamond, aboutHeart, aboutMindHeartVoice, aboutEvents, aboutGacha, aboutTrade,
                 aboutMinigame)
};

struct SystemTextItem_EventFAQ {
  SystemLanguage whatIsAnEvent;
  SystemLanguage aboutConsumptionOfDiamonds;
  // Separate from `faq.aboutMission`. Code that takes the wrong section still compiles, as both
  // have the same type, and shows the other text.
  SystemLanguage aboutMission;
  SystemLanguage aboutEventPoint;
  SystemLanguage aboutTheEventBenefit;
  ORCHARD_RECORD(whatIsAnEvent, aboutConsumptionOfDiamonds, aboutMission, aboutEventPoint, aboutTheEventBenefit)
};

// The largest section, with 107 entries. All of them have the type `SystemLanguage`, so the
// compiler cannot notice when one entry is used in place of another; the name is the one guide.
struct SystemTextItem_ETC {
  SystemLanguage appName;
  SystemLanguage mailerRequestTitle;
  // JSON keys are case-sensitive, so the capitals are part of the key and have to match the file.
  SystemLanguage mailerRequestCAUTION;
  SystemLanguage startLanguageSelect;
  SystemLanguage dontDisplay;
  SystemLanguage useYourGems;
  SystemLanguage possessionDiamond;
  // Begins with a capital, unlike its neighbours and unlike
  // `letsCreateTheNecessaryCodeForDateTakeover` further down.
  SystemLanguage LetsPurchaseGems;
  // This and `diaPurchaseText2` are two entries, not one text in two languages; each has its own
  // `en`, `fr`, `de` and `ja`.
  SystemLanguage diaPurchaseText1;
  SystemLanguage diaPurchaseText2;
  SystemLanguage yourChoiceIncreased;
  SystemLanguage before;
  SystemLanguage now;
  SystemLanguage useYourGemsToEarnTheTrust;
  SystemLanguage buyGemsToEarnTheTrust;
  SystemLanguage useYourGemsToEarnTheAffection;
  SystemLanguage buyGemsToEarnTheAffection;
  SystemLanguage youCanDoItAsManyTimesAsYouLike;
  SystemLanguage thereIsCharacterNameLimit;
  SystemLanguage informationWillNotBeShared;
  // Reads `Date`, while `enterYourDataTransferIDAndPassword` reads `Data`. A search for one
  // spelling misses the other.
  SystemLanguage letsCreateTheNecessaryCodeForDateTakeover;
  SystemLanguage enterThePassword;
  SystemLanguage passwordSetAtCodeCreation;
  SystemLanguage pleaseInputUsingHalfWidthEnglishNumbersAndLetters;
  SystemLanguage pleaseInputPassword;
  SystemLanguage afterInputTheCodeIsCreatedAutomatically;
  SystemLanguage retypePassword;
  SystemLanguage pleaseSaveCarefullyWithScreenshotsAndMemosEtc;
  SystemLanguage ifYouTakeoverBetweenDifferentOSs;
  SystemLanguage whenTrasrferOfTheAbovePattern;
  SystemLanguage afterDownloadingTheGameOnTheDestinationTerminal;
  SystemLanguage enterYourDataTransferIDAndPassword;
  SystemLanguage currentPlayDataWillBeDeleted;
  SystemLanguage notes;
  SystemLanguage iDAndPASSAreWrong;
  // The 14 belongs to the key. It sets no period: neither the text in the file nor any rule in
  // code changes with this name.
  SystemLanguage displayHistoryFor14Days;
  SystemLanguage youHaveUsedGemsToReplenish;
  SystemLanguage thereAreNoUnreceivedItems;
  SystemLanguage deletingTheCachedData;
  SystemLanguage nameChangeCompleted;
  SystemLanguage couldNotConnectToTheNetworkDoYouWantToReconnect;
  SystemLanguage timeIsOutOfOrder;
  SystemLanguage inPreparationPleaseTryAgainAfterAWhile;
  SystemLanguage skippingIsPossibleAfterTheNextTime;
  SystemLanguage timeSettingErrorPleaseRestartTheApplication;
  SystemLanguage networkConnectionIsRequiredForGameProgress;
  // Read literally, the name allows 9 to 11 characters. It is a key for a message and checks
  // nothing, so take the limits for a password from the code that tests it.
  SystemLanguage pleaseInputUsingMoreThan8CharactersButLessThan12;
  SystemLanguage pleaseEnterTheSamePasswordInTheTwoFields;
  SystemLanguage youCanTakeOverAgainAfterHoursSinceTheLastTakeover;
  SystemLanguage purchaseIsCompletedTheItemHasArrivedAtTheMailBox;
  SystemLanguage doYouIncreaseYourAffectionWithGems;
  SystemLanguage theAffectionIncreased;
  SystemLanguage copyCompletedOnClipboard;
  SystemLanguage pleaseUseThisCodeOnADifferentTerminal;
  SystemLanguage youCanNotLogInBecauseItIsAHandedOverAccount;
  SystemLanguage itIsADifferentPasswordPleaseEnterTheCorrectPassword;
  SystemLanguage theAppHasANewVersion;
  SystemLanguage connecting;
  SystemLanguage errorOrCanceled;
  SystemLanguage theStoryGreetedTheEnding;
  SystemLanguage whenRereadingTheStoryFromTheBeginningOnlyAffectionIsReset;
  SystemLanguage itIsAMenuListTapToPage;
  SystemLanguage itIsProgressOfTheCurrentGame;
  SystemLanguage pleaseChooseTheNameYouWantToCallInTheStory;
  SystemLanguage youCanTakeOverGameDataToANewTerminal;
  SystemLanguage itIsAnExplanationOfCharactersThatAppear;
  SystemLanguage youCanReadBackTheStoryYouHaveFinishedReadingAsManyTimesAsYouLike;
  SystemLanguage youCanLookBackAtTheImageAcquiredWithHAPPYRouteAtAnyTime;
  SystemLanguage tapToReadTheDetailedDescriptionOfEachFunction;
  SystemLanguage youAreAbleToCheckThePrivacyPolicyAndTheUserPolicyHere;
  SystemLanguage pleaseReadThroughTheStoryAStoryTicketIsNecessaryToProceed;
  SystemLanguage getItemsByWatchingAds;
  SystemLanguage youCanChangeTheStoryYouEantToProceed;
  SystemLanguage listOfRecommendFreeGames;
  SystemLanguage listOfRootBoxWhichYouCanGetOnlyTheStories;
  SystemLanguage youCanEnjoyAnExtraStoryWhichIsDifferentFromTheMainOne;
  SystemLanguage letsPlayAMiniGameUsingTheStaminaAndIncreaseTrust;
  SystemLanguage youCanChangeTheLanguageOfTheGameEvenIfYouChangeTheLanguageAllTheDataIsRetained;
  SystemLanguage couldNotInitializeStoreInformation;
  // Spelled `Misson`, while the next member has `Mission`. The two keys have to stay different in
  // this way for as long as the file writes them so.
  SystemLanguage theMissonPointIncreased;
  SystemLanguage doYouIncreaseYourMissionPointWithGems;
  // `chooseTheRoute` and `chooseTheRoute2` are independent entries; filling the first does not
  // fill the second.
  SystemLanguage chooseTheRoute;
  SystemLanguage chooseTheRoute2;
  // The duration texts come in pairs, without and with a `Minute` ending. The names differ by that
  // ending alone, so look twice when choosing one: `hoursAvailable` and `remainingHours` both
  // follow the pattern.
  SystemLanguage hoursAvailableDaysHours;
  SystemLanguage hoursAvailableDaysHoursMinute;
  SystemLanguage remainingHoursDaysHours;
  SystemLanguage remainingHoursDaysHoursMinute;
  SystemLanguage yourPlayPeriodHasEnded;
  SystemLanguage toParticipateTheEventYouWillNeedGems;
  SystemLanguage remainingHours;
  SystemLanguage remainingTime;
  SystemLanguage daysHours;
  SystemLanguage hoursMinutes;
  SystemLanguage alreadyAcquired;
  SystemLanguage timeout;
  SystemLanguage endingBranch;
  SystemLanguage eventEndPOP;
  SystemLanguage letsChooseWhichEndingToProceed;
  // `youVan` is the key's spelling; typing the name as it sounds gives a compile error here, but
  // in the file it would give an entry that no member matches.
  SystemLanguage youVanReadTheEventStoryAtAnyTimeFromTheAlbum;
  SystemLanguage contact;
  SystemLanguage goStory;
  SystemLanguage goEvent;
  SystemLanguage yourTrustIncreasedBy;
  SystemLanguage reviewDisplay;
  // Three separate messages for a restore. `restoreNone` is its own case, so code that knows just
  // success and failure cannot reach it.
  SystemLanguage restoreSuccess;
  SystemLanguage restoreFail;
  SystemLanguage restoreNone;
  // The macro knows the names it is given and no others. A member declared above but left out here
  // still compiles, so add, rename and remove in both places. The list keeps the order of the
  // declarations, which makes a gap easier to find.
  ORCHARD_RECORD(
      appName, mailerRequestTitle, mailerRequestCAUTION, startLanguageSelect, dontDisplay, useYourGems,
      possessionDiamond, LetsPurchaseGems, diaPurchaseText1, diaPurchaseText2, yourChoiceIncreased, before, now,
      useYourGemsToEarnTheTrust, buyGemsToEarnTheTrust, useYourGemsToEarnTheAffection, buyGemsToEarnTheAffection,
      youCanDoItAsManyTimesAsYouLike, thereIsCharacterNameLimit, informationWillNotBeShared,
      letsCreateTheNecessaryCodeForDateTakeover, enterThePassword, passwordSetAtCodeCreation,
      pleaseInputUsingHalfWidthEnglishNumbersAndLetters, pleaseInputPassword, afterInputTheCodeIsCreatedAutomatically,
      retypePassword, pleaseSaveCarefullyWithScreenshotsAndMemosEtc, ifYouTakeoverBetweenDifferentOSs,
      whenTrasrferOfTheAbovePattern, afterDownloadingTheGameOnTheDestinationTerminal,
      enterYourDataTransferIDAndPassword, currentPlayDataWillBeDeleted, notes, iDAndPASSAreWrong,
      displayHistoryFor14Days, youHaveUsedGemsToReplenish, thereAreNoUnreceivedItems, deletingTheCachedData,
      nameChangeCompleted, couldNotConnectToTheNetworkDoYouWantToReconnect, timeIsOutOfOrder,
      inPreparationPleaseTryAgainAfterAWhile, skippingIsPossibleAfterTheNextTime,
      timeSettingErrorPleaseRestartTheApplication, networkConnectionIsRequiredForGameProgress,
      pleaseInputUsingMoreThan8CharactersButLessThan12, pleaseEnterTheSamePasswordInTheTwoFields,
      youCanTakeOverAgainAfterHoursSinceTheLastTakeover, purchaseIsCompletedTheItemHasArrivedAtTheMailBox,
      doYouIncreaseYourAffectionWithGems, theAffectionIncreased, copyCompletedOnClipboard,
      pleaseUseThisCodeOnADifferentTerminal, youCanNotLogInBecauseItIsAHandedOverAccount,
      itIsADifferentPasswordPleaseEnterTheCorrectPassword, theAppHasANewVersion, connecting, errorOrCanceled,
      theStoryGreetedTheEnding, whenRereadingTheStoryFromTheBeginningOnlyAffectionIsReset, itIsAMenuListTapToPage,
      itIsProgressOfTheCurrentGame, pleaseChooseTheNameYouWantToCallInTheStory, youCanTakeOverGameDataToANewTerminal,
      itIsAnExplanationOfCharactersThatAppear, youCanReadBackTheStoryYouHaveFinishedReadingAsManyTimesAsYouLike,
      youCanLookBackAtTheImageAcquiredWithHAPPYRouteAtAnyTime, tapToReadTheDetailedDescriptionOfEachFunction,
      youAreAbleToCheckThePrivacyPolicyAndTheUserPolicyHere, pleaseReadThroughTheStoryAStoryTicketIsNecessaryToProceed,
      getItemsByWatchingAds, youCanChangeTheStoryYouEantToProceed, listOfRecommendFreeGames,
      listOfRootBoxWhichYouCanGetOnlyTheStories, youCanEnjoyAnExtraStoryWhichIsDifferentFromTheMainOne,
      letsPlayAMiniGameUsingTheStaminaAndIncreaseTrust,
      youCanChangeTheLanguageOfTheGameEvenIfYouChangeTheLanguageAllTheDataIsRetained,
      couldNotInitializeStoreInformation, theMissonPointIncreased, doYouIncreaseYourMissionPointWithGems,
      chooseTheRoute, chooseTheRoute2, hoursAvailableDaysHours, hoursAvailableDaysHoursMinute, remainingHoursDaysHours,
      remainingHoursDaysHoursMinute, yourPlayPeriodHasEnded, toParticipateTheEventYouWillNeedGems, remainingHours,
      remainingTime, daysHours, hoursMinutes, alreadyAcquired, timeout, endingBranch, eventEndPOP,
      letsChooseWhichEndingToProceed, youVanReadTheEventStoryAtAnyTimeFromTheAlbum, contact, goStory, goEvent,
      yourTrustIncreasedBy, reviewDisplay, restoreSuccess, restoreFail, restoreNone)
};

// The whole file as one value. A text is reached by section, entry, language and part, as in
// `etc.restoreNone.ja.text`. The sections hold 15, 14, 5 and 107 entries, together 141; with four
// languages of two strings each that makes 1128 strings, so pass it by reference rather than by
// copy.
struct SystemTextJson {
  SystemTextItem_Help help;
  SystemTextItem_FAQ faq;
  // The key is all lower case, unlike the type's name; the member's name is what counts.
  SystemTextItem_EventFAQ eventfaq;
  SystemTextItem_ETC etc;
  ORCHARD_RECORD(help, faq, eventfaq, etc)
};

}  // namespace orchard
