/*
 * Loads all system texts once into a shared record, from which the other functions pick an entry's
 * title or text by language suffix. `InitSystemText` must run before texts are looked up, since
 * the lookups read whatever the record holds. The short forms `TitleOf` and `TextOf` take the
 * language from `Config` at each call, so a change of language shows at the next lookup.
 */
#include "core/system_text_manager.h"

#include "core/config.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/record.h"
#include "engine/storage/resources.h"
#include "engine/text/text.h"

namespace orchard {
namespace {

const SystemText& InLanguage(const SystemLanguage& entry, std::string_view lang) {
  if (lang == "_en") return entry.en;
  if (lang == "_fr") return entry.fr;
  return lang == "_de" ? entry.de : entry.ja;
}

}  // namespace

SystemTextJson SystemTextManager::systemTextJson;

void SystemTextManager::InitSystemText() {
  auto texts = ReadRecord<SystemTextJson>(resources::Text("Json/SystemText").value_or(""));
  // Returning here leaves the texts already held as they were.
  if (!texts) return log::Error("The system texts cannot be read");
  systemTextJson = std::move(*texts);
}

std::string SystemTextManager::GetSystemTextLanguageSelect(const SystemLanguage& entry, std::string_view lang) {
  return ReplaceAll(InLanguage(entry, lang).text, "\t", "");
}

std::string SystemTextManager::GetSystemTitleLanguageSelect(const SystemLanguage& entry, std::string_view lang) {
  return ReplaceAll(InLanguage(entry, lang).title, "\t", "");
}

std::string SystemTextManager::GetSystemTextAutoLanguageSelect(const SystemLanguage& entry) {
  return GetSystemTextLanguageSelect(entry, Config::GetLanguage());
}

std::string SystemTextManager::GetSystemTitleAutoLanguageSelect(const SystemLanguage& entry) {
  return GetSystemTitleLanguageSelect(entry, Config::GetLanguage());
}

std::string SystemTextManager::TextReplace(std::string text, std::string_view target,
                                           const std::vector<std::string>& values) {
  // "[num]/[num]" with the values "3" and "10" becomes "3/10": the first pass uses up the first
  // mark, so the second finds the next. A value that contained the target itself would be replaced
  // by the value after it.
  for (const std::string& value : values) text = ReplaceFirst(text, target, value);
  return text;
}

void SystemTextManager::OnCreate() {
  targetText->text = TextOf(systemTextJson.help.privacyPolicy);
  Object& label = targetText->Owner();
  // The height is measured only after the text is set, because it depends on that text; the width
  // stays as it was.
  label.SetActualSize({label.ActualSize().x, targetText->PreferredHeight()});
}

std::string TitleOf(const SystemLanguage& entry) { return SystemTextManager::GetSystemTitleAutoLanguageSelect(entry); }

std::string TextOf(const SystemLanguage& entry) { return SystemTextManager::GetSystemTextAutoLanguageSelect(entry); }

std::string TextOf(const SystemLanguage& entry, int num) {
  // With a single value, only the first "[num]" is filled; 5 turns "[num] of [num]" into "5 of
  // [num]".
  return SystemTextManager::TextReplace(TextOf(entry), "[num]", {std::to_string(num)});
}

}  // namespace orchard
