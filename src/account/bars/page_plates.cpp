/*
 * Ties screen names to the name plate that the header shows for them, through one fixed table.
 * PagePlates builds that table on its first call and returns the same one from then on, and
 * PlateOf searches it from the front by screen name. Several screens may share a plate, so moving
 * between them keeps the same title. Because the table is neither changed nor rebuilt, a pointer
 * from PlateOf stays valid and can be kept or compared.
 */
#include "account/bars/page_plates.h"

#include <algorithm>

namespace orchard {

// An entry is filled by position: name, screens, title, then the description and the name-only
// flag, which fall back to null and false when left out. The description is a pointer to a member,
// so the table stores which text to read and not the text itself. Whoever reads it needs the
// record at hand and must expect null, as for "chat" or "shop".
const std::vector<PagePlate>& PagePlates() {
  using Etc = SystemTextItem_ETC;
  // Gives the bare flag at the end of an entry a readable name. As the fields go by position, an
  // entry that sets it must give a description first, which is why "help" or "faq" carry one as
  // well.
  constexpr bool kNameOnly = true;
  // clang-format off
  static const std::vector<PagePlate> plates{
      {"changename", {"ChangeName"}, {"名前の変更", "Your name", "Dein Name", "Votre nom"},
       &Etc::pleaseChooseTheNameYouWantToCallInTheStory},
      {"characterintro", {"CharacterIntroduction"}, {"住人紹介", "The residents", "Die Bewohner", "Les résidents"},
       &Etc::itIsAnExplanationOfCharactersThatAppear},
      {"chat", {"CHAT"}, {"チャット", "Chat", "Chat", "Discussion"}},
      {"datetransfer", {"DateTransfer"}, {"データ引き継ぎ", "Device transfer", "Datenübertragung", "Transfert"},
       &Etc::youCanTakeOverGameDataToANewTerminal, kNameOnly},
      {"eventlist", {"Event"}, {"イベント", "Events", "Events", "Événements"},
       &Etc::youCanEnjoyAnExtraStoryWhichIsDifferentFromTheMainOne},
      {"free", {"FREE"}, {"無料ダイヤ", "Free gems", "Gratis-Diamanten", "Diamants gratuits"},
       &Etc::getItemsByWatchingAds},
      {"gacha", {"Gacha", "GachaGet"}, {"ガチャ", "Story boxes", "Story-Boxen", "Boîtes à histoires"},
       &Etc::listOfRootBoxWhichYouCanGetOnlyTheStories},
      {"help", {"Help"}, {"ヘルプ", "Help", "Hilfe", "Aide"},
       &Etc::tapToReadTheDetailedDescriptionOfEachFunction, kNameOnly},
      {"imagealbum", {"ImageAlbum"}, {"スチルアルバム", "Picture album", "Bilderalbum", "Album d’images"},
       &Etc::youCanLookBackAtTheImageAcquiredWithHAPPYRouteAtAnyTime},
      {"menu", {"Menu"}, {"メニュー", "Menu", "Menü", "Menu"}, &Etc::itIsAMenuListTapToPage},
      {"mydate", {"MyDate"}, {"マイデータ", "My data", "Meine Daten", "Mes données"},
       &Etc::itIsProgressOfTheCurrentGame, kNameOnly},
      {"mindcheck", {"MiniGame", "MiniGameMain", "MiniGameResult"},
       {"ミニゲーム", "Mini games", "Minispiele", "Mini-jeux"},
       &Etc::letsPlayAMiniGameUsingTheStaminaAndIncreaseTrust},
      {"recommended", {"Recommended"}, {"おすすめ", "Recommended", "Empfohlen", "Recommandé"}},
      {"scenarioalbum", {"ScenarioAlbum"}, {"ストーリーアルバム", "Story album", "Story-Album", "Album d’histoires"},
       &Etc::youCanReadBackTheStoryYouHaveFinishedReadingAsManyTimesAsYouLike},
      {"selectchara", {"SelectCharacter"}, {"ルート選択", "Routes", "Routen", "Routes"},
       &Etc::youCanChangeTheStoryYouEantToProceed},
      {"shop", {"Shop"}, {"ダイヤショップ", "Gem shop", "Diamantenladen", "Boutique"}},
      // The mission's announcements lie over a story page, which they do not rename.
      {"story", {"Story", "StorySelectRoute", "StoryMission", "StoryMissionAffection", "StorySelectEnd",
                 "MissionOccurrence", "MissionClear"},
       {"ストーリー", "Story", "Story", "Histoire"},
       &Etc::pleaseReadThroughTheStoryAStoryTicketIsNecessaryToProceed},
      {"languageselect", {"LanguageSelect"}, {"言語設定", "Language", "Sprache", "Langue"},
       &Etc::youCanChangeTheLanguageOfTheGameEvenIfYouChangeTheLanguageAllTheDataIsRetained},
      {"birthday", {"BirthDayRegist"}, {"誕生日", "Birthday", "Geburtstag", "Anniversaire"}},
      {"itembox", {"Item"}, {"アイテム", "Items", "Gegenstände", "Objets"}},
      {"checklist", {"StressCheckTop"}, {"ストレスチェック", "Stress check", "Stresscheck", "Test de stress"}},
      {"stresscheck", {"StressCheckMain"}, {"ストレスチェック", "Stress check", "Stresscheck", "Test de stress"}},
      {"checkresult", {"StressCheckResult"}, {"チェック結果", "Your result", "Dein Ergebnis", "Votre résultat"}},
      {"trade", {"Trade"}, {"交換所", "Trade shop", "Tauschladen", "Échanges"}},
      {"voicealbum", {"VoiceAlbum"}, {"ボイスアルバム", "Voice album", "Stimmenalbum", "Album de voix"}},
      {"faq", {"FAQ"}, {"よくある質問", "Questions", "Häufige Fragen", "Questions"},
       &Etc::tapToReadTheDetailedDescriptionOfEachFunction, kNameOnly},
      {"osusume", {"OsusumeGame"}, {"おすすめゲーム", "More games", "Weitere Spiele", "Autres jeux"},
       &Etc::listOfRecommendFreeGames},
      {"eventfaq", {"EventFAQ"}, {"イベントの遊び方", "About events", "Über Events", "À propos des événements"},
       &Etc::tapToReadTheDetailedDescriptionOfEachFunction, kNameOnly},
      {"eventendselect", {"EventEndRoute"}, {"エンディング選択", "Choose an ending", "Ende wählen", "Choisir une fin"},
       &Etc::letsChooseWhichEndingToProceed},
      {"mission", {}, {"ミッション", "Mission", "Mission", "Mission"}},
      {"storymissionaffection", {"EventAffection"}, {"好感度", "Affection", "Zuneigung", "Affection"}},
      {"tech", {"Tech"}, {"テクニック", "Techniques", "Techniken", "Techniques"}},
  };
  // clang-format on
  return plates;
}

// The first plate that lists the screen wins, so a screen belongs under one plate only.
// "GachaGet", for example, passes six plates and stops at the seventh, "gacha", whose list holds
// it as the second name.
const PagePlate* PlateOf(std::string_view screen) {
  for (const PagePlate& plate : PagePlates()) {
    // The whole name is compared, with its case: "CHAT" finds a plate, "Chat" does not.
    if (std::ranges::count(plate.screens, screen) > 0) return &plate;
  }
  // "LoginBonus" and "Title" end here, for example, which is why the menu brings its own words for
  // them.
  return nullptr;
}

}  // namespace orchard
