// What the screen "Main" asks before it moves the player's place in the story.
#pragma once

#include "core/dialog/my_dialog.h"
#include "core/language.h"
#include "engine/toolkit/input_gate.h"

namespace orchard::question {

constexpr Caption quickSave{"クイックセーブしますか？", "Quick-save here?", "Hier schnell speichern?",
                            "Faire une sauvegarde rapide ?"};
constexpr Caption quickLoad{"クイックロードしますか？\n（保存していないデータは失われます）",
                            "Load the quick save?\n(Unsaved progress will be lost.)",
                            "Schnellspeicherstand laden?\n(Ungespeicherter Fortschritt geht verloren.)",
                            "Charger la sauvegarde rapide ?\n(La progression non sauvegardée sera perdue.)"};
constexpr Caption selectJump{"次の選択肢までジャンプしますか？", "Jump to the next choice?",
                             "Zur nächsten Entscheidung springen?", "Passer au prochain choix ?"};
constexpr Caption rewind{"選択したシーンまで巻き戻します。\nよろしいですか？",
                         "The story will go back to this scene.\nIs that all right?",
                         "Die Geschichte springt zu dieser Szene zurück.\nEinverstanden?",
                         "L’histoire va revenir à cette scène.\nContinuer ?"};

// Afterwards the focus is where it was.
inline Routine<bool> Ask(Caption text) {
  const Handle<Object> focused = focus::Current();
  const bool yes = co_await MyDialog::shared->ShowDialogYESNO(text.Now());
  focus::Select(focused);
  co_return yes;
}

}  // namespace orchard::question
