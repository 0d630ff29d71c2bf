/*
 * Edits text through strokes, pointer and clipboard. One field at a time holds the shared
 * `editing` handle, and beginning an edit elsewhere ends the former one first. Each update applies
 * the frame's strokes to the buffer and publishes the result as the value; the late update then
 * refreshes the label and draws the marks over it. Deselecting, disabling or losing
 * interactability ends the edit.
 */
#include "engine/toolkit/input_field.h"

#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/input/input.h"
#include "engine/toolkit/input_gate.h"

namespace orchard {
namespace {

constexpr float kStrokeWidth = 2;
constexpr double kBlinkSeconds = 1.1;

Handle<InputField> editing;

// The caret, the selection and the line under an unfinished composition.
class EditMarks : public Graphic {
 public:
  Mesh quads;

  void Add(const Rect& where, Color shade) { AddQuad(quads, where, {{0, 0}, {1, 1}}, shade); }
  void BuildMesh(const Rect&, Mesh& mesh) override { mesh.insert(mesh.end(), quads.begin(), quads.end()); }
};

}  // namespace

void InputField::SetValue(std::string value) {
  // Only Type applies `content` and `characterLimit`, so a value set from code is not filtered by
  // them here.
  buffer_.Assign(ToUtf32(value));
  Publish();
}

void InputField::Publish() {
  std::string value = ToUtf8(buffer_.Content());
  RefreshLabel();
  // `value_` already holds the new text when listeners run, and they get a local copy, so one that
  // calls SetValue does not alter the string the others receive.
  if (std::exchange(value_, value) != value) onChanged.Emit(value);
}

void InputField::SetCaret(int index) { buffer_.MoveCaret(index); }

void InputField::BeginEditing() {
  if (IsEditing() || !IsRunning() || !IsInteractable()) return;
  // The former field ends first, so that its SetActive(false) comes before the SetActive(true)
  // below and does not switch typing off for this field.
  if (editing) editing->EndEditing();
  Select();
  editing = this;
  typing::SetActive(true);
  lastTouched_ = frame::RealSeconds();
}

void InputField::EndEditing() {
  if (!IsEditing()) return;
  // Cleared before `onEndEdit` is emitted, so a listener that ends the edit again returns at the
  // check above.
  editing = nullptr;
  typing::SetActive(false);
  composition_.clear();
  // Moving the caret to where it already is, without extending, drops the selection.
  buffer_.MoveCaret(Caret());
  Destroy(marks_);
  onEndEdit.Emit(std::string(value_));
}

bool InputField::IsEditing() const { return editing.Get() == this; }
bool InputField::AnyEditing() { return static_cast<bool>(editing); }

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // Read before BeginEditing, so the press that starts an edit places the caret even with shift
  // held.
  const bool selecting = IsEditing() && (input::Key("left shift") || input::Key("right shift"));
  BeginEditing();
  // OnDrag takes the caret to the pressed character while extending the selection; the next line
  // collapses that selection unless shift asked to keep it.
  OnDrag(event);
  buffer_.MoveCaret(Caret(), selecting);
}

void InputField::OnDrag(const PointerEvent& event) {
  if (!IsEditing() || !label) return;
  buffer_.MoveCaret(window_.IndexAt(*label, label->Owner().ToWorld().Inverse() * event.position), true);
  lastTouched_ = frame::RealSeconds();
}

void InputField::OnSubmit() {
  if (IsEditing()) return EndEditing();
  BeginEditing();
  if (!multiLine) SetCaret(buffer_.Length());
}

void InputField::OnDeselect() { EndEditing(); }

void InputField::OnUpdate() {
  if (!IsInteractable()) EndEditing();
  // A closed gate pauses typing but does not end the edit.
  if (!IsEditing() || !InputGate::IsOpen()) return;
  composition_.clear();
  for (const typing::Stroke& stroke : typing::Strokes()) {
    // A stroke or an `onChanged` listener may have ended the edit, and the rest of the frame's
    // strokes are then dropped.
    if (!IsEditing()) return;
    lastTouched_ = frame::RealSeconds();
    Apply(stroke);
    Publish();
  }
  composition_ = ToUtf32(typing::Composition());
}

// The order of the checks matters. Caret movement comes before the control check so that control
// with home or end reaches CaretTarget; other control strokes stop at ApplyShortcut, so control
// with backspace erases nothing.
void InputField::Apply(const typing::Stroke& stroke) {
  const std::string& key = stroke.key;
  if (key.empty()) return Type(stroke.text);
  if (const auto target = CaretTarget(stroke)) return buffer_.MoveCaret(*target, stroke.shift);
  if (stroke.control) return ApplyShortcut(key);
  if (key == "backspace" || key == "delete") return buffer_.Erase(key == "delete" ? 1 : -1);
  if (key == "return" || key == "keypad enter") return multiLine ? Type("\n") : EndEditing();
  if (key == "escape") EndEditing();
}

std::optional<int> InputField::CaretTarget(const typing::Stroke& stroke) const {
  const int caret = Caret();
  // With characters 2 to 5 selected and no shift, left goes to 2 and right to 5 instead of one
  // step from the caret.
  const bool leavesSelection = !stroke.shift && buffer_.SelectionLength() > 0;
  const std::pair<std::string_view, int> targets[] = {
      {"left", leavesSelection ? buffer_.SelectionStart() : caret - 1},
      {"right", leavesSelection ? buffer_.SelectionEnd() : caret + 1},
      {"up", window_.LinesAway(caret, -1)},
      {"down", window_.LinesAway(caret, 1)},
      {"pageup", window_.LinesAway(caret, -window_.LinesInSight())},
      {"pagedown", window_.LinesAway(caret, window_.LinesInSight())},
      {"home", stroke.control ? 0 : window_.LineStart(caret)},
      {"end", stroke.control ? buffer_.Length() : window_.LineEnd(caret)},
  };
  for (const auto& [key, target] : targets) {
    if (key == stroke.key) return target;
  }
  return std::nullopt;
}

void InputField::ApplyShortcut(std::string_view key) {
  if (key == "a") {
    buffer_.MoveCaret(0);
    buffer_.MoveCaret(buffer_.Length(), true);
  } else if (key == "v") {
    Type(input::Clipboard());
  } else if ((key == "c" || key == "x") && buffer_.SelectionLength() > 0 && content != Content::kPassword) {
    // A password never gets here, so neither copy nor cut does anything in such a field; with
    // nothing selected the clipboard keeps its content.
    input::SetClipboard(ToUtf8(buffer_.Selection()));
    if (key == "x") buffer_.ReplaceSelection({});
  }
}

void InputField::Type(std::string_view text) {
  // The selection is about to be replaced, so it does not count towards the limit: with a limit of
  // 10, 9 characters and 3 of them selected, 6 are kept and 4 more fit.
  const int kept = buffer_.Length() - buffer_.SelectionLength();
  // True when the caret stands before an existing minus sign with nothing selected. A digit or
  // second sign there would come ahead of it, so integer fields refuse both.
  const bool signFollows = buffer_.SelectionEnd() == 0 && buffer_.Content().starts_with(U'-');
  std::u32string accepted;
  const auto accepts = [&](char32_t character) {
    if (content != Content::kInteger)
      return character >= U' ' || (multiLine && (character == U'\n' || character == U'\t'));
    // A minus passes only as the very first character: pasting "-1-2" at the start yields "-12".
    const bool atStart = buffer_.SelectionStart() == 0 && accepted.empty();
    return !signFollows && ((character >= U'0' && character <= U'9') || (character == U'-' && atStart));
  };
  // The pair is replaced before the lone "\r"; the other way round, each "\r\n" would become two
  // line breaks.
  for (const char32_t character : ToUtf32(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"))) {
    if (characterLimit > 0 && kept + std::ssize(accepted) >= characterLimit) break;
    if (accepts(character)) accepted += character;
  }
  // When nothing passes the filter, the selection stays as it was.
  if (!accepted.empty()) buffer_.ReplaceSelection(accepted);
}

std::u32string InputField::ShownText() const {
  std::u32string shown = buffer_.Content();
  // The composition is only shown, not stored in the buffer. It goes in before the masking below,
  // so a password hides it too: "ab" with the caret at 1 and "x" composed shows "***".
  shown.insert(Caret(), composition_);
  if (content == Content::kPassword) shown.assign(shown.size(), U'*');
  if (!multiLine) std::ranges::replace(shown, U'\n', U' ');
  return shown;
}

void InputField::RefreshLabel() {
  if (hint) hint->SetActive(buffer_.Length() == 0 && composition_.empty());
  // A single line rests at its beginning; many lines stay where they were scrolled to.
  const int caret = IsEditing() || multiLine ? Caret() + static_cast<int>(composition_.size()) : 0;
  if (label) window_.Show(*label, ShownText(), caret, multiLine);
}

void InputField::ShowMarks() {
  // Made at first use as a child of the label's object, and destroyed by EndEditing.
  if (!marks_) marks_ = label->Owner().AddChild("Marks").Add<EditMarks>().Owner();
  marks_->pivot = label->Owner().pivot;
  auto& marks = *marks_->Get<EditMarks>();
  marks.quads.clear();
  for (const Rect& line : window_.Cover(*label, buffer_.SelectionStart(), buffer_.SelectionEnd())) {
    marks.Add(line, selectionColor);
  }
  const int composedEnd = Caret() + static_cast<int>(composition_.size());
  for (const Rect& line : window_.Cover(*label, Caret(), composedEnd)) {
    marks.Add({line.min, {line.max.x, line.min.y + kStrokeWidth}}, label->color);
  }
  Rect caret = window_.CaretRect(*label, composedEnd);
  caret.max.x = caret.min.x + kStrokeWidth;
  typing::caretPlace = label->Owner().ToWorld().Bounds(caret);
  // Lit for the first 0.55 of every 1.1 seconds since the last touch, so the caret stays visible
  // while typing goes on.
  if (std::fmod(frame::RealSeconds() - lastTouched_, kBlinkSeconds) < kBlinkSeconds / 2) marks.Add(caret, label->color);
}

void InputField::OnLateUpdate() {
  Control::OnLateUpdate();
  // Comes before ShowMarks, which asks the same window where the shown characters lie.
  RefreshLabel();
  if (IsEditing() && label) ShowMarks();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

}  // namespace orchard
