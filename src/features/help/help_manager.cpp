/*
 * Supplies the topics of the help page and handles its one entry with an action of its own. That
 * entry, "inquire", calls ShowToiawase, which opens the help pop-up with its text and adds two
 * ways to get in touch: a web page and the mailer.
 */
#include "features/help/help_manager.h"

#include "core/links.h"
#include "core/mailer_request.h"
#include "core/settings.h"
#include "core/system_text_manager.h"
#include "features/help/basic_topics.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kContactPage{"お問い合わせページ", "Contact page", "Kontaktseite", "Page de contact"};

}  // namespace

// Needs no object, so it can be given to a button as a plain function; the address is read from
// the settings at the tap.
void WebPage::StartWebView() { QARVMainSystem::OpenURL(settings.ContactPageURL); }

std::vector<HelpTopic> HelpManager::Topics() {
  const SystemTextItem_Help& help = SystemTextManager::systemTextJson.help;
  return GameTopicsAnd({
      {"useOfMaterials", "palette", help.useOfMaterials},
      DataTransferTopic(),
      {"compatibleTerminal", "devices", help.compatibleTerminal},
      {"inquire", "mail", help.inquire, [this] { ShowToiawase(); }},
      {"privacyPolicy", "shield", help.privacyPolicy},
      {"termsOfService", "gavel", help.termsOfService},
      {"notationBasedOnFundSettlementLaw", "account_balance", help.notationBasedOnFundSettlementLaw},
      {"displayBasedOnSpecifiedCommercialTransactionsLaw", "storefront",
       help.displayBasedOnSpecifiedCommercialTransactionsLaw},
      {"credit", "groups", help.credit},
  });
}

void HelpManager::ShowToiawase() {
  const kit::PopUpParts popUp = ShowHelpText(Owner(), SystemTextManager::systemTextJson.help.inquire);
  // Lifts the lower edge of the text by kTouch, the height of the button placed there next, so
  // that the two do not overlap. It finds the text by name, so "TextView" must match what
  // ShowHelpText creates.
  popUp.body.Find("TextView")->Place(at::Fill(8, 0, 8, kit::kTouch));
  kit::QuietButton(popUp, "ContactPage", kContactPage, WebPage::StartWebView, at::Bottom(0, kit::kTouch, 96),
                   {.icon = "open_in_new"});
  kit::PrimaryButton(popUp.footer, "Contact", TextOf(Etc().contact), MailerRequest::OpenMailer);
}

}  // namespace orchard
