// Text entry on one or many lines, with caret, selection, clipboard and input methods.
#pragma once

#include "engine/input/typing.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"
#include "engine/toolkit/edit_buffer.h"
#include "engine/toolkit/text_window.h"

namespace orchard {

class InputField : public Control, public DragListener {
 public:
  enum class Content { kAny, kInteger, kPassword };

  // Shows the part of the text that fits; the caret and the selection are drawn beside it.
  Handle<Text> label;
  // Shown while the text is empty.
  Handle<Object> hint;
  bool multiLine = false;
  Content content = Content::kAny;
  int characterLimit = 0;  // none
  Color selectionColor{0.6f, 0.8f, 1, 0.5f};
  Signal<const std::string&> onChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);  // tells `onChanged` when it differs

  // In characters.
  int Caret() const { return buffer_.Caret(); }
  void SetCaret(int index);
  void BeginEditing();
  void EndEditing();
  bool IsEditing() const;
  void RefreshLabel();
  // Some field has the keyboard, so letter keys are not pad buttons.
  static bool AnyEditing();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnSubmit() override;
  void OnDeselect() override;

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Apply(const typing::Stroke& stroke);
  void ApplyShortcut(std::string_view key);
  std::optional<int> CaretTarget(const typing::Stroke& stroke) const;
  void Type(std::string_view text);
  void Publish();
  std::u32string ShownText() const;
  void ShowMarks();

  std::string value_;
  EditBuffer buffer_;
  TextWindow window_;
  std::u32string composition_;
  Handle<Object> marks_;
  double lastTouched_ = 0;
};

}  // namespace orchard
