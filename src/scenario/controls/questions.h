// What the screen "Main" asks before it moves the player's place in the story.
#pragma once

#include "core/dialog/my_dialog.h"
#include "engine/toolkit/focus.h"

namespace orchard::question {

constexpr const char* quickSave = "クイックセーブしますか？";
constexpr const char* quickLoad = "クイックロードしますか？\n（保存していないデータは失われます）";
constexpr const char* selectJump = "次の選択肢までジャンプしますか？";
constexpr const char* rewind = "選択したシーンまで巻き戻します。\nよろしいですか？";
constexpr const char* noQuickSave = "まだクイックセーブしていません。";

// Afterwards the focus is where it was.
inline Routine<bool> Ask(std::string text) {
  const Handle<Object> focused = focus::Current();
  const bool yes = co_await MyDialog::shared->ShowDialogYESNO(std::move(text));
  focus::Select(focused);
  co_return yes;
}

inline Routine<> Tell(std::string text) {
  const Handle<Object> focused = focus::Current();
  co_await MyDialog::shared->ShowDialogOK(std::move(text));
  focus::Select(focused);
}

}  // namespace orchard::question
