/*
 * Builds the language screen: a sheet with the question and a card for each of four languages. A
 * tap hands the card's type to ConfigLanguageSelect, which stores it and leads on from there. That
 * component also fills the English, German and French labels, whose text depends on the current
 * language, so they are created empty here and passed to it.
 */
#include "account/language/language_layout.h"

#include "account/language/config_language_select.h"
#include "common/header_hooter_common_script.h"
#include "core/preference_keys.h"
#include "ui/kit/letter_card.h"

namespace orchard {
namespace {

constexpr Caption kQuestion{"どの言語で手紙を読みますか？", "Which language shall your letters be in?",
                            "In welcher Sprache liest du deine Briefe?", "En quelle langue lirez-vous vos lettres ?"};

struct Language {
  int type;
  const char* name;
  const char* code;
  const char* greeting;
};

// Returns the label that names the language.
Text& LanguageButton(Object& list, ConfigLanguageSelect& select, const Language& language) {
  const Color accent = kit::Accent(language.type + 1);
  // The language is captured by value because the caller passes a temporary, which is gone long
  // before a tap.
  Object& card =
      kit::CardButton(
          list, language.name, [&select, language] { select.SetLanguageType(language.type); }, at::Top(0, 128))
          .Owner();
  Object& stamp = kit::Shape(card, "Stamp", at::MiddleLeft(24, 76, 88), accent, {.radius = 8}).Owner();
  stamp.rotation.z = 4;
  kit::Border(stamp, kWhite.WithAlpha(0.7f), 6, 4, 1.5f);
  kit::Label(stamp, "Code", language.code, at::Fill(), kit::kTitle.Sized(30).In(kWhite));
  kit::Label(card, "Greeting", language.greeting, at::Bottom(16, 40, 132, 88), kit::kNote);
  // Choose sets kFirstStartup to 1 only near its end, so on the first run no card is marked as
  // current, whatever languageType holds by then.
  if (prefs::GetInt(keys::kFirstStartup) != 0 && language.type == Config::languageType) {
    kit::Border(card, kit::kBlossom, 0, kit::kRadius, 3);
    kit::Icon(card, "Current", "check_circle", at::MiddleRight(28, 48, 48), kit::kBlossom);
  } else {
    kit::Icon(card, "Arrow", "chevron_right", at::MiddleRight(28, 44, 44), kit::kGold);
  }
  return kit::Label(card, "Label", "", at::Top(16, 56, 132, 88), kit::kHeading.Sized(34));
}

}  // namespace

void BuildLanguageSelect(Object& screen) {
  // Added before the cards, since their actions keep a reference to it.
  auto& select = screen.Add<ConfigLanguageSelect>();
  select.changeSceneAsync = SwitcherOf(screen);
  Object& page = kit::Page(screen, "backdrop/orchard", 0.2f);
  // ConfigLanguageSelect::OnCreate shows this logo on the first run and hides it later. It uses
  // this handle and the three labels without a check, so all of them have to be set here.
  select.initialActivationHeaderObj = kit::Picture(screen, "Welcome", "ui/logo", at::TopCentre(16, 420, 244)).Owner();

  Object& sheet = kit::LetterCard(page, "Sheet", at::Size(640, 780));
  sheet.Get<Image>()->color = kit::kPaper.WithAlpha(0.9f);
  kit::Label(sheet, "Question", kQuestion, at::Top(28, 100, 48), kit::kTitle.Sized(32));
  kit::Ornament(sheet, at::TopCentre(136, 240, 16));
  Object& list = kit::Column(sheet, "Languages", at::Fill(40, 180, 40, 40));
  // GetLangageText has no name for Japanese and would give an empty string, so this label is
  // written here and stays the same in every language.
  LanguageButton(list, select, {Config::kJapanese, "Japanese", "JA", "ようこそ、果樹園へ"}).text = "日本語";
  select.buttonText_en = LanguageButton(list, select, {Config::kEnglish, "English", "EN", "Welcome to the orchard"});
  select.buttonText_de = LanguageButton(list, select, {Config::kGerman, "German", "DE", "Willkommen im Obstgarten"});
  select.buttonText_fr = LanguageButton(list, select, {Config::kFrench, "French", "FR", "Bienvenue au verger"});

  using namespace HeaderHooterCommonScript;
  if (ChangeSceneAsync::CheckExistReturnScene() && !CheckHeaderFooter(screen.name, Type::Header)) {
    kit::IconButton(screen, "Back", "arrow_back", go::Back(screen),
                    at::TopLeft(kit::kGap, kit::kGap, kit::kTouch, kit::kTouch), {.sound = kit::Sound::kCancel});
  }
}

}  // namespace orchard
