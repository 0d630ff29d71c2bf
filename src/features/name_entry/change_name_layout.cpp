/*
 * Builds the name entry, a guest-book card with two fields and a button in front of a portrait,
 * and fills the handles through which NameInput_InputField works. The component uses them as soon
 * as its OnCreate, OnStart and OnUpdate run, so they have to be set before then.
 */
#include "features/name_entry/change_name_layout.h"

#include "common/look/framed_page.h"
#include "common/look/story_look.h"
#include "core/config.h"
#include "core/system_text_manager.h"
#include "features/name_entry/name_input_input_field.h"

namespace orchard {
namespace {

constexpr Caption kTitle{"名前の入力", "Your name", "Dein Name", "Votre nom"};
constexpr Caption kGuestBook{"宿帳", "Guest book", "Gästebuch", "Registre"};
constexpr Caption kFamilyName{"姓", "Family name", "Nachname", "Nom"};
constexpr Caption kGivenName{"名", "Given name", "Vorname", "Prénom"};

// The caption ends at 132 + 36 = 168, which leaves 4 above the field.
InputField& AddField(Object& card, std::string name, const Caption& caption, float left) {
  kit::Label(card, name + "Caption", caption, at::TopLeft(left + 8, 132, 280, 36), kit::kStrong.Sized(24));
  return kit::Field(card, std::move(name), caption, at::TopLeft(left, 172, 296, kit::kTouch));
}

}  // namespace

void BuildChangeName(Object& screen) {
  Object& page = FramedPage(screen, kTitle, nullptr, "backdrop/room");
  kit::Picture(page, "Marguerite", "portrait/marguerite", FigurePlaceOn(page));
  kit::Scrim(page, "Shade", at::Bottom(-kit::kFooterHeight, 640), kit::kInk.WithAlpha(0.65f));

  auto& entry = screen.Add<NameInput_InputField>();
  Object& card = LetterCard(page, "GuestBook", at::Bottom(24, 480, 24));
  Ribbon(card, kGuestBook, kit::kBlossom, 280);
  kit::Label(card, "Request", TextOf(Etc().pleaseChooseTheNameYouWantToCallInTheStory), at::Top(44, 80, 36),
             kit::kBody.Centred());
  // Japanese asks the family name first, the others the given name.
  const bool familyFirst = Config::languageType == Config::kJapanese;
  // Only the places change: the fields, each 296 wide, stand at 32 and 344 with a gap of 16
  // between them. Each handle keeps its own name, so the order on the card does not affect which
  // is saved as first or last name.
  entry.lastNameInputField = AddField(card, "LastName", kFamilyName, familyFirst ? 32 : 344);
  entry.firstNameInputField = AddField(card, "FirstName", kGivenName, familyFirst ? 344 : 32);
  kit::Label(card, "Limit",
             TextOf(Etc().thereIsCharacterNameLimit) + "\n" + TextOf(Etc().youCanDoItAsManyTimesAsYouLike),
             at::Top(270, 80, 36), kit::kNote.Sized(22).Centred());
  // The component is captured by reference, so it has to live as long as the button can be
  // pressed.
  entry.enterButton = kit::PrimaryButton(card, "Enter", caption::confirm, [&entry] { entry.Decide(); },
                                         at::BottomCentre(kit::kMargin, 400, kit::kTouch), {.icon = "history_edu"});
}

}  // namespace orchard
