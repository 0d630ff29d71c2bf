/*
 * Copies what was typed into the memo text and then posts that text, so the copy must come first;
 * SendMemo relies on its caller having checked the id.
 */
#include "features/stress_check/check_report.h"

#include "core/input_pause.h"

namespace orchard {

void MemoWriter::SendMemoText(const InputField& field) {
  SetMemoText(field);
  if (id) Start(SendMemo());
}

Routine<> MemoWriter::SendMemo() {
  const InputPause pause;
  const Form form{{"memo", memoText->text}, {"id", *id}};
  const auto stored = co_await MyWebRequest::Post("user/check/memo/add", OK_RETRY, form);
  if (stored.answered && refreshesHistory) co_await MyWebRequest::Post("user/check/get", YESNO);
}

}  // namespace orchard
