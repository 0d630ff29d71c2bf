// The captions that many screens use. A screen's own captions stand at the top of its layout file.
#pragma once

#include "core/language.h"

namespace orchard::caption {

constexpr Caption ok{"OK", "OK", "OK", "OK"};
constexpr Caption yes{"はい", "Yes", "Ja", "Oui"};
constexpr Caption no{"いいえ", "No", "Nein", "Non"};
constexpr Caption close{"閉じる", "Close", "Schließen", "Fermer"};
constexpr Caption back{"戻る", "Back", "Zurück", "Retour"};
constexpr Caption cancel{"キャンセル", "Cancel", "Abbrechen", "Annuler"};
constexpr Caption confirm{"決定", "Confirm", "Bestätigen", "Valider"};
constexpr Caption next{"次へ", "Next", "Weiter", "Suivant"};
constexpr Caption home{"ホーム", "Home", "Start", "Accueil"};
// Keys of the keyboard, as the keyboards of each language label them.
constexpr Caption enterKey{"Enter", "Enter", "Eingabe", "Entrée"};
constexpr Caption spaceKey{"スペース", "Space", "Leertaste", "Espace"};
constexpr Caption nothingYet{"まだ何もありません", "Nothing here yet", "Hier ist noch nichts", "Rien pour l’instant"};

}  // namespace orchard::caption
