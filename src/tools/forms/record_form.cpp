#include "tools/forms/record_form.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace orchard::tools {

RecordForm::Value RecordForm::ValueOf(InputField& field) {
  return {[&field] { return field.Value(); }, [&field](const std::string& text) { field.SetValue(text); }};
}

RecordForm::Value RecordForm::ValueOf(int& number) {
  return {[&number] { return std::to_string(number); },
          [&number](const std::string& text) { number = ParseInt(text).value_or(0); }};
}

void RecordForm::Bind(InputField& field, MaybeText& text, const std::string&) {
  const Value stored{[&text]() -> std::string { return text; }, [&text](const std::string& typed) { text = typed; }};
  bindings_.push_back({ValueOf(field), stored});
}

void RecordForm::Bind(InputField& field, int& number, const std::string& label) {
  bindings_.push_back({ValueOf(field), ValueOf(number), label});
}

std::optional<RecordForm::Refusal> RecordForm::Refused() const {
  for (const Binding& binding : bindings_) {
    if (!binding.numberLabel) continue;
    const std::string typed = Trim(binding.control.get());
    if (ParseInt(typed)) continue;
    std::string_view digits = typed;
    if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);
    const bool whole = !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    if (whole) return Refusal{*binding.numberLabel, typed, Refusal::kTooLarge};
    // "3,000" or "2.5" was meant as a number; only a text with no figure at all reads as 0.
    const bool figured = std::ranges::any_of(typed, [](char c) { return c >= '0' && c <= '9'; }) ||
                         std::ranges::any_of(ToUtf32(typed), [](char32_t c) { return c >= U'０' && c <= U'９'; });
    if (figured) return Refusal{*binding.numberLabel, typed, Refusal::kNotWhole};
  }
  return std::nullopt;
}

void RecordForm::Bind(DropDown& choice, int& index) {
  const Value chosen{[&choice] { return std::to_string(choice.Index()); },
                     [&choice](const std::string& text) { choice.SetIndex(ParseInt(text).value_or(0)); }};
  bindings_.push_back({chosen, ValueOf(index)});
}

void RecordForm::Show() const {
  for (const Binding& binding : bindings_) binding.control.set(binding.field.get());
}

void RecordForm::Read() const {
  for (const Binding& binding : bindings_) binding.field.set(binding.control.get());
}

RecordForm::Contents RecordForm::Remember() const {
  Contents contents;
  for (const Binding& binding : bindings_) contents.push_back(binding.control.get());
  return contents;
}

void RecordForm::Restore(const Contents& contents) const {
  for (size_t i = 0; i < contents.size(); ++i) bindings_.at(i).control.set(contents[i]);
}

}  // namespace orchard::tools
