// The captions that several tools use.
#pragma once

#include "core/language.h"

namespace orchard::tools::word {

// A caption's four texts stand in the order Japanese, English, German, French: here "Stories",
// "Geschichten" and "Histoires" follow the Japanese. Position alone tells them apart, so a swapped
// pair still compiles and shows the wrong language.
constexpr Caption stories{"ストーリー", "Stories", "Geschichten", "Histoires"};
constexpr Caption events{"イベント", "Events", "Events", "Événements"};
constexpr Caption routes{"ルート", "Routes", "Routen", "Routes"};
constexpr Caption scenarios{"シナリオ", "Scenarios", "Szenarien", "Scénarios"};
constexpr Caption items{"アイテム", "Items", "Gegenstände", "Objets"};
constexpr Caption shop{"ショップ", "Shop", "Laden", "Boutique"};
constexpr Caption comments{"コメント", "Comments", "Kommentare", "Commentaires"};
constexpr Caption stills{"スチル登録", "Stills", "Standbilder", "Illustrations"};
constexpr Caption resources{"リソース", "Resources", "Ressourcen", "Ressources"};
constexpr Caption scriptTest{"スクリプトテスト", "Script test", "Skripttest", "Test de script"};
constexpr Caption prototype{"プロトタイプ", "Prototype", "Prototyp", "Prototype"};

constexpr Caption id{"ID", "ID", "ID", "ID"};
constexpr Caption managementId{"管理ID", "Management ID", "Verwaltungs-ID", "ID de gestion"};
constexpr Caption title{"タイトル", "Title", "Titel", "Titre"};
constexpr Caption name{"名前", "Name", "Name", "Nom"};
constexpr Caption type{"種類", "Type", "Art", "Type"};
constexpr Caption stage{"ステージ", "Stage", "Kapitel", "Chapitre"};
constexpr Caption storyNo{"話数", "Story no.", "Folge", "Épisode"};
constexpr Caption effect{"効果値", "Effect", "Wirkung", "Effet"};
constexpr Caption price{"価格", "Price", "Preis", "Prix"};
constexpr Caption needPoint{"必要ポイント", "Points needed", "Nötige Punkte", "Points requis"};
constexpr Caption save{"登録", "Register", "Speichern", "Enregistrer"};
// Declines a delete or a removal.
constexpr Caption keepIt{"削除しない", "Keep it", "Behalten", "Garder"};
constexpr Caption keepEditing{"編集を続ける", "Keep editing", "Weiter bearbeiten", "Continuer l’édition"};

// What the editors call each number of a route's and a good's `type`.
inline constexpr Caption routeTypes[] = {{"共通", "Common", "Gemeinsam", "Commune"},
                                         {"キャラクター", "Character", "Figur", "Personnage"},
                                         {"エンディング", "Ending", "Ende", "Fin"}};
// The position in this array is the number that a record keeps as its `type`: 0 reads "Gift" and 3
// reads "Story", while 4 has no word and shows as "4". The item list and the shop list both read
// it. A new kind belongs at the end, since one put in before "Ticket" would give every stored 1
// the new word.
inline constexpr Caption goodsTypes[] = {{"贈り物", "Gift", "Geschenk", "Cadeau"},
                                         {"チケット", "Ticket", "Ticket", "Ticket"},
                                         {"ダイヤ", "Gems", "Diamanten", "Diamants"},
                                         {"ストーリー", "Story", "Geschichte", "Histoire"}};

// Each in its own tongue.
constexpr const char* japanese = "日本語";
// A plain string and not a caption, so the heading of a column of the comment list stays the same
// whichever language the tools are shown in.
constexpr const char* english = "English";
constexpr const char* french = "Français";
constexpr const char* german = "Deutsch";

}  // namespace orchard::tools::word
