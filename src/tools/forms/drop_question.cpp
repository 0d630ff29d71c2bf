#include "tools/forms/drop_question.h"

#include "engine/toolkit/focus.h"
#include "tools/forms/tool_kit.h"

namespace orchard::tools {
namespace {

constexpr Caption kUnsaved{"未登録の変更", "Changes not registered", "Nicht gespeicherte Änderungen",
                           "Modifications non enregistrées"};
constexpr Caption kKeep{"編集を続ける", "Keep editing", "Weiter bearbeiten", "Continuer l’édition"};
constexpr Caption kLeaving{
    "表示中の内容には未登録の変更があります。戻ると失われます。",
    "What is shown here has changes that are not registered. Going back drops them.",
    "Das hier Gezeigte hat nicht gespeicherte Änderungen. Wenn du zurückgehst, gehen sie verloren.",
    "Ce qui est affiché a des modifications non enregistrées. Revenir en arrière les efface."};
constexpr Caption kDropAndLeave{"破棄して戻る", "Drop and go back", "Verwerfen und zurück", "Abandonner et revenir"};

}  // namespace

void DropQuestion::Ask(std::string question, const Caption& dropWords, std::function<void()> drop,
                       std::function<void()> keep) {
  text->text = std::move(question);
  dropLabel->text = dropWords.Now();
  drop_ = std::move(drop);
  keep_ = std::move(keep);
  popUp->SetActive(true);
}

void DropQuestion::AskBeforeLeaving(std::function<void()> leave) {
  Ask(kLeaving.Now(), kDropAndLeave, std::move(leave));
}

void DropQuestion::Drop() {
  popUp->SetActive(false);
  if (const auto drop = std::exchange(drop_, {})) drop();
}

void DropQuestion::Keep() {
  popUp->SetActive(false);
  drop_ = {};
  if (const auto keep = std::exchange(keep_, {})) keep();
}

DropQuestion& BuildDropQuestion(Object& screen) {
  auto& question = screen.Add<DropQuestion>();
  const auto popUp = kit::PopUp(screen, "DropChanges", kUnsaved, {.size = {720, 360}, .hidden = true});
  popUp.root.Get<FocusTrap>()->onCancel = [&question] { question.Keep(); };
  question.popUp = popUp.root;
  question.text = kit::Label(popUp, "Text", "", at::Fill(40, 8, 40, 8), kText.Centred());
  kit::SecondaryButton(popUp.footer, "Keep", kKeep, [&question] { question.Keep(); }, kit::kButtonSize,
                       {.sound = kit::Sound::kNone});
  Button& drop = kit::PrimaryButton(popUp.footer, "Drop", kDropAndLeave, [&question] { question.Drop(); },
                                    kit::kButtonSize, {.sound = kit::Sound::kNone});
  question.dropLabel = kit::LabelOf(drop);
  return question;
}

}  // namespace orchard::tools
