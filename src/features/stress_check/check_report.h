// What the history and the result of a stress check share: the comments and the memo.
#pragma once

#include "core/my_web_request.h"
#include "engine/text/text.h"
#include "engine/toolkit/input_field.h"

namespace orchard {

// The comments of the categories that `check` covers, a line each.
template <typename Check>
std::string CommentsOf(const Check& check) {
  std::string comments;
  for (const auto* part : {&check.A, &check.B, &check.C, &check.D, &check.all}) {
    if (!*part) continue;
    if (!comments.empty()) comments += '\n';
    comments += (*part)->comment;
  }
  return comments;
}

// A screen on which a memo is written for one check.
class MemoWriter : public Component {
 public:
  Handle<Text> memoText;
  // The server's id of the check; without one, no memo is sent.
  std::optional<int> id;

  void SetMemoText(const InputField& field) { memoText->text = field.Value(); }
  void SendMemoText(const InputField& field);

 protected:
  // Fetches the history anew after a memo was stored.
  bool refreshesHistory = false;

 private:
  Routine<> SendMemo();
};

}  // namespace orchard
