/*
 * Keeps a list of bindings, each a pair of get and set functions over text, one for the control
 * and one for the record field. Showing and reading copy text one way or the other along that
 * list, while remembering and restoring touch the controls alone, matched by position. The
 * closures hold references, so controls and fields must stay where they are while the form is in
 * use.
 */
#include "tools/forms/record_form.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace orchard::tools {

RecordForm::Value RecordForm::ValueOf(InputField& field) {
  return {[&field] { return field.Value(); }, [&field](const std::string& text) { field.SetValue(text); }};
}

// Text that does not parse is stored as 0, which is why `Refused` has to run before `Read` if
// malformed figures are to stop a save.
RecordForm::Value RecordForm::ValueOf(int& number) {
  return {[&number] { return std::to_string(number); },
          [&number](const std::string& text) { number = ParseInt(text).value_or(0); }};
}

RecordForm::Value RecordForm::ValueOf(std::optional<int>& number) {
  return {[&number] { return number ? std::to_string(*number) : ""; },
          [&number](const std::string& text) {
            number = Trim(text).empty() ? std::nullopt : std::optional(ParseInt(text).value_or(0));
          }};
}

void RecordForm::Bind(InputField& field, MaybeText& text, const std::string&) {
  const Value stored{[&text]() -> std::string { return text; }, [&text](const std::string& typed) { text = typed; }};
  // A text has no number label, so `Refused` passes over it.
  bindings_.push_back({ValueOf(field), stored});
}

void RecordForm::Bind(InputField& field, int& number, const std::string& label, Range range) {
  bindings_.push_back({ValueOf(field), ValueOf(number), label, range});
}

void RecordForm::Bind(InputField& field, std::optional<int>& number, const std::string& label, Range range) {
  bindings_.push_back({ValueOf(field), ValueOf(number), label, range});
}

std::optional<RecordForm::Refusal> RecordForm::Refused() const {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (const Binding& binding : bindings_) {
    if (!binding.numberLabel) continue;
    const std::string typed = Trim(binding.control.get());
    const auto refused = [&](Refusal::Why why) { return Refusal{*binding.numberLabel, typed, why, binding.range}; };
    if (const auto number = ParseInt(typed)) {
      // Both bounds are themselves allowed: under `kNoNegative` 0 passes and -1 is refused.
      if (*number < binding.range.least || *number > binding.range.most) return refused(Refusal::kOutOfRange);
      continue;
    }
    std::string_view digits = typed;
    if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);
    // A bare run of digits that did not parse is too long a number, so it is refused as out of
    // range and not as badly written.
    if (!digits.empty() && std::ranges::all_of(digits, isDigit)) return refused(Refusal::kOutOfRange);
    // "３０００" or "3,000" or "2.5" was meant as a number; only a text with no figure at all reads as 0.
    if (std::ranges::any_of(ToUtf32(typed), [](char32_t c) { return c >= U'０' && c <= U'９'; })) {
      return refused(Refusal::kFullWidth);
    }
    if (std::ranges::any_of(typed, isDigit)) return refused(Refusal::kNotWhole);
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
  // Contents with fewer entries than there are bindings restore only the first controls; with
  // more, `at` throws.
  for (size_t i = 0; i < contents.size(); ++i) bindings_.at(i).control.set(contents[i]);
}

}  // namespace orchard::tools
