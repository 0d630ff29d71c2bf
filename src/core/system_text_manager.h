// Dialog messages, help pages and the privacy policy, in four languages: TextOf(Etc().connecting).
#pragma once

#include <string_view>

#include "core/records/system_texts.h"
#include "engine/scene/component.h"

namespace orchard {

class Text;

// As a component it shows the privacy policy in `targetText`, which it makes as tall as the policy.
class SystemTextManager : public Component {
 public:
  static SystemTextJson systemTextJson;

  static void InitSystemText();

  // `lang` is a suffix such as "_en"; an unknown one gives Japanese. Tabs are removed.
  static std::string GetSystemTextLanguageSelect(const SystemLanguage& entry, std::string_view lang);
  static std::string GetSystemTitleLanguageSelect(const SystemLanguage& entry, std::string_view lang);
  static std::string GetSystemTextAutoLanguageSelect(const SystemLanguage& entry);
  static std::string GetSystemTitleAutoLanguageSelect(const SystemLanguage& entry);

  // Each value in turn replaces the first `target` that is left.
  static std::string TextReplace(std::string text, std::string_view target, const std::vector<std::string>& values);

  Handle<Text> targetText;

 protected:
  void OnCreate() override;
};

// Short forms, in the current language.
inline const SystemTextItem_ETC& Etc() { return SystemTextManager::systemTextJson.etc; }
std::string TitleOf(const SystemLanguage& entry);
std::string TextOf(const SystemLanguage& entry);
// With `num` in the place of "[num]".
std::string TextOf(const SystemLanguage& entry, int num);

}  // namespace orchard
