/*
 * Sends addresses and the support mail through the game's openers and checks the exact URL that
 * the local platform recorded.
 */
#include "core/links.h"

#include "core/config.h"
#include "core/mailer_request.h"
#include "core/preference_keys.h"
#include "core/settings.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"
#include "platform/local/stand_ins.h"
#include "support/scene_test.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Links : SceneTest {
  const std::vector<std::string>& opened = platform::Local().urls.opened;
};

TEST_F(Links, OnlyWebAddressesAreOpened) {
  QARVMainSystem::OpenURL("file:///etc/hosts");
  QARVMainSystem::OpenURL("https://example.org/あ ｱ?a=1&b=|");
  // The file address leaves no entry. In the other, あ becomes the UTF-8 bytes %E3%81%82 and the
  // space %20, while the query passes unchanged, "|" included.
  EXPECT_THAT(opened, ElementsAre("https://example.org/%E3%81%82%20%EF%BD%B1?a=1&b=|"));
}

TEST_F(Links, TheSupportMailIdentifiesThePlayerInTheirLanguage) {
  Config::languageType = Config::kFrench;
  MailerRequest::OpenMailer();
  prefs::SetInt(keys::kUserId, 42);
  MailerRequest::OpenMailer();

  ASSERT_EQ(opened.size(), 2);
  // Splitting before unescaping keeps an escaped "&" inside the text from counting as a separator.
  const auto parts = Split(opened[0], '&');
  ASSERT_EQ(parts.size(), 2);
  EXPECT_EQ(url::Unescape(parts[0]),
            "mailto:" + settings.supportAddress + "?subject=" + Etc().mailerRequestTitle.fr.text);
  EXPECT_THAT(parts[1], testing::StartsWith("body=%0A%0A"));
  EXPECT_THAT(url::Unescape(parts[1]), HasSubstr("\nAPP_Name : Orchard Letters\nUserID   : \nDevice   : "));
  // The first mail was made before the ID was stored, so only the second shows 42.
  EXPECT_THAT(url::Unescape(opened[1]), HasSubstr("\nUserID   : 42\n"));
}

}  // namespace
}  // namespace orchard
