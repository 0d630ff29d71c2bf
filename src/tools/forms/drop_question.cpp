/*
 * Holds one question at a time: `Ask` fills the panel and stores what each answer does, then
 * `Drop` or `Keep` hides the panel and runs the stored action. The builder makes the panel once
 * and wires its two buttons and the cancel of its focus trap, so one panel serves questions with
 * different words.
 */
#include "tools/forms/drop_question.h"

#include "engine/toolkit/focus.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"

namespace orchard::tools {
namespace {

constexpr Caption kUnsaved{"未登録の変更", "Changes not registered", "Nicht gespeicherte Änderungen",
                           "Modifications non enregistrées"};
constexpr Caption kLeaving{
    "表示中の内容には未登録の変更があります。戻ると失われます。",
    "What is shown here has changes that are not registered. Going back drops them.",
    "Das hier Gezeigte hat nicht gespeicherte Änderungen. Wenn du zurückgehst, gehen sie verloren.",
    "Ce qui est affiché a des modifications non enregistrées. Revenir en arrière les efface."};
constexpr Caption kDropAndLeave{"破棄して戻る", "Drop and go back", "Verwerfen und zurück", "Abandonner et revenir"};

}  // namespace

DropQuestion::Wording DropQuestion::Unsaved(const Caption& go) { return {kUnsaved, go, word::keepEditing}; }

void DropQuestion::Ask(std::string question, const Wording& wording, std::function<void()> go,
                       std::function<void()> stay) {
  title->text = wording.title.Now();
  text->text = std::move(question);
  dropLabel->text = wording.go.Now();
  keepLabel->text = wording.stay.Now();
  // A new question replaces both actions, so the `stay` of an earlier one cannot run when none is
  // given now.
  drop_ = std::move(go);
  keep_ = std::move(stay);
  popUp->SetActive(true);
}

void DropQuestion::AskBeforeLeaving(std::function<void()> leave) {
  Ask(kLeaving.Now(), Unsaved(kDropAndLeave), std::move(leave));
}

void DropQuestion::Drop() {
  popUp->SetActive(false);
  // Emptied before it is called, so the action may itself ask the next question without losing
  // what that stores.
  if (const auto drop = std::exchange(drop_, {})) drop();
}

void DropQuestion::Keep() {
  popUp->SetActive(false);
  // Discarded without running, so that a later `Drop` without a new question does nothing.
  drop_ = {};
  if (const auto keep = std::exchange(keep_, {})) keep();
}

DropQuestion& BuildDropQuestion(Object& screen, std::string name) {
  auto& question = screen.Add<DropQuestion>();
  const auto popUp = kit::PopUp(screen, std::move(name), kUnsaved, {.size = {720, 360}, .hidden = true});
  // This closure and those of the buttons refer to the component, so they hold only while it
  // lives.
  popUp.root.Get<FocusTrap>()->onCancel = [&question] { question.Keep(); };
  question.popUp = popUp.root;
  question.title = popUp.title;
  question.text = kit::Label(popUp, "Text", "", at::Fill(40, 8, 40, 8), kText.Centred());
  Button& keep = kit::SecondaryButton(popUp.footer, "Keep", word::keepEditing, [&question] { question.Keep(); },
                                      kit::kButtonSize, {.sound = kit::Sound::kNone});
  question.keepLabel = kit::LabelOf(keep);
  Button& drop = kit::PrimaryButton(popUp.footer, "Drop", kDropAndLeave, [&question] { question.Drop(); },
                                    kit::kButtonSize, {.sound = kit::Sound::kNone});
  question.dropLabel = kit::LabelOf(drop);
  return question;
}

}  // namespace orchard::tools
