/*
 * Builds two screens about the residents: the cards from which a route is chosen, and the profiles
 * with voice, synopsis and route button. Both loop over the resident numbers, which start at 1,
 * and pass the number into the handlers. Presses go to SelectCharacter or
 * CharacterIntroductionScript. The marks for the followed route need no call from those: small
 * components compare route_choice::Taken() with their own number and adjust themselves.
 */
#include "story/characters/character_layout.h"

#include <utility>

#include "assets/flow/change_scene_async.h"
#include "common/look/framed_page.h"
#include "common/look/residents.h"
#include "common/look/story_look.h"
#include "core/qarv_main_system.h"
#include "engine/graphics/canvas.h"
#include "engine/toolkit/layout.h"
#include "story/characters/character_introduction_script.h"
#include "story/characters/route_choice.h"
#include "story/characters/select_character.h"

namespace orchard {
namespace {

constexpr Caption kChoose{"誰の物語を読みますか？", "Whose route will you follow?", "Wessen Route folgst du?",
                          "Quelle route suivre ?"};
constexpr Caption kProfiles{"住人紹介", "Meet the residents", "Die Bewohner", "Les résidents"};
constexpr Caption kFollowed{"選択中", "Your route", "Deine Route", "Votre route"};
constexpr Caption kVoice{"ボイス", "Voice", "Stimme", "Voix"};
constexpr Caption kSynopsis{"あらすじ", "Synopsis", "Einblick", "Résumé"};
// RouteButtonLook switches between this wording and the next.
constexpr Caption kTakeRoute{"このルートを選ぶ", "Choose his route", "Seine Route wählen", "Choisir sa route"};
constexpr Caption kRouteTaken{"選択中のルート", "Route chosen", "Route gewählt", "Route choisie"};

struct Profile {
  Caption age;
  Caption about;
};
// Entry number - 1 belongs to resident number, so the order must match ResidentOf. One entry too
// many does not compile, but a missing one would leave its texts empty.
constexpr Profile kProfileOf[kResidentCount]{
    {{"27歳", "Age 27", "27 Jahre", "27 ans"},
     {"どの木のことも知っているのに、言葉だけは苦手。言えないことは、窓辺のりんごに託している。",
      "He knows every tree by name and hardly any words. What he cannot say, he leaves on your sill as an apple.",
      "Er kennt jeden Baum, doch kaum ein Wort. Was er nicht sagen kann, legt er dir als Apfel aufs Fensterbrett.",
      "Il connaît chaque arbre, mais peu de mots. Ce qu’il n’ose dire, il le pose à votre fenêtre : une pomme."}},
    {{"31歳", "Age 31", "31 Jahre", "31 ans"},
     {"書けなくなって久しい小説家。皮肉は冴えているのに、原稿はいつまでも白いまま。",
      "He came to finish a novel and has yet to begin it. His wit is dry, and so is his pen.",
      "Er kam, um einen Roman zu beenden, und hat ihn noch nicht begonnen. Sein Witz ist so trocken wie seine Feder.",
      "Venu achever un roman, il ne l’a pas commencé. Son humour est aussi sec que sa plume."}},
    {{"25歳", "Age 25", "25 Jahre", "25 ans"},
     {"館でいちばんの早起き。どんな悩みも、焼きたてのパンで半分になると信じている。",
      "First up in the house and floury by six. He believes that warm bread halves any sorrow.",
      "Als Erster wach und um sechs schon voller Mehl. Er glaubt, dass warmes Brot jeden Kummer halbiert.",
      "Premier levé, enfariné dès six heures. Il croit que le pain chaud divise tous les chagrins par deux."}},
    {{"29歳", "Age 29", "29 Jahre", "29 ans"},
     {"日が沈むころに朝食をとる。星の予定は忘れないのに、自分の予定はすぐに忘れる。",
      "He takes breakfast at sunset. He never misses an appointment with a star, and keeps no others.",
      "Er frühstückt bei Sonnenuntergang. Keine Verabredung mit einem Stern versäumt er, alle anderen schon.",
      "Il prend son petit déjeuner au coucher du soleil. Il ne manque aucun rendez-vous avec une étoile, et oublie les "
      "autres."}},
    {{"24歳", "Age 24", "24 Jahre", "24 ans"},
     {"村いちばんの早足で、からかい上手。みんなの手紙を運ぶのに、自分のことは話さない。",
      "The quickest feet and tongue in the village. He carries everyone’s news and never tells his own.",
      "Die flinksten Füße und die flinkste Zunge im Dorf. Er bringt allen Nachricht, nur nie von sich selbst.",
      "Les jambes et la langue les plus vives du village. Il porte les nouvelles de tous, jamais les siennes."}},
    {{"33歳", "Age 33", "33 Jahre", "33 ans"},
     {"木にも人にも、じっと耳を澄ませる。良い音には時間がかかると知っている。",
      "He listens to wood and to people with the same patience. A true note, he says, cannot be hurried.",
      "Holz und Menschen hört er mit derselben Geduld zu. Ein reiner Ton, sagt er, lässt sich nicht drängen.",
      "Il écoute le bois et les gens avec la même patience. Une note juste, dit-il, ne se presse pas."}},
};

// Shows its tag while that character's story is the one being followed.
class FollowedMark : public Component {
 public:
  FollowedMark(int character, Object& tag) : character_(character), tag_(tag) {}

 private:
  // Asks anew at each late update, so a choice confirmed on this page shows without the page being
  // rebuilt.
  void OnLateUpdate() override { tag_->SetActive(route_choice::Taken() == character_); }

  int character_;
  Handle<Object> tag_;
};

// The route button of the route being followed says that it is chosen, in green. Pressed, it asks as the others do.
class RouteButtonLook : public Component {
 public:
  RouteButtonLook(int character, Button& button) : character_(character), button_(button) {}

 private:
  // Compares before it writes: the text is set when the words differ, and the colour when the
  // state changes.
  void OnLateUpdate() override {
    const bool taken = route_choice::Taken() == character_;
    Text& label = kit::LabelOf(*button_);
    if (const std::string words = (taken ? kRouteTaken : kTakeRoute).Now(); label.text != words) label.text = words;
    if (std::exchange(taken_, taken) != taken) button_->targetGraphic->color = taken ? kit::kLeaf : kit::kBlossom;
  }

  int character_;
  Handle<Button> button_;
  // Starts as not taken, so the button keeps the colour it was built with until its route is first
  // found to be the one followed.
  bool taken_ = false;
};

// Tag returns the text, whose parent is the whole pill that is to be switched. The component goes
// on the outer parent, so hiding the pill does not hide the component with it.
void AddFollowedMark(Object& parent, int character, const Placement& place) {
  parent.Add<FollowedMark>(character, *kit::Tag(parent, "Followed", kFollowed, place).Owner().Parent());
}

// Builds one card, which reports its resident's number when pressed. The picture leaves 96 free at
// the bottom for name and role.
void AddChoice(Object& grid, SelectCharacter& select, int number) {
  const Resident& resident = ResidentOf(number);
  Button& button =
      kit::CardButton(grid, resident.name.en, [&select, number] { select.SetSelectCharacter(number); }, at::Fill());
  Object& card = button.Owner();
  Image& place = kit::Picture(card, "Place", PlaceOf(number), at::Fill(8, 8, 8, 96), Image::Fit::kCover);
  place.cornerRadius = 14;
  // Clips the portrait, which is wider than its frame: a card of 216 leaves 200 for the picture,
  // so a portrait of 352 would stick out by 76 on either side.
  place.Owner().Add<Mask>();
  kit::Picture(place.Owner(), "Portrait", "portrait/" + resident.prefix, at::TopCentre(8, 352, 616));
  // Spans 93 to 99 from the bottom and so covers the picture's lower edge at 96.
  kit::Shape(card, "Rule", at::Bottom(93, 6, 8), kit::Accent(number), {.radius = 3});
  kit::Label(card, "Name", resident.name, at::Bottom(42, 48, 8), kit::kTitle.Sized(32).In(kit::Accent(number)));
  kit::Label(card, "Role", resident.role, at::Bottom(12, 32, 8), kit::kNote.Sized(22).Centred());
  AddFollowedMark(card, number, at::TopCentre(-12, 152, 36));
}

// Builds one profile and returns it hidden, for the tabs to show. The button handlers keep the
// resident by reference, so what ResidentOf returns must outlive the page.
Object& AddProfile(Object& page, CharacterIntroductionScript& script, int number) {
  const Resident& resident = ResidentOf(number);
  const Color accent = kit::Accent(number);
  Object& profile = page.AddChild(std::string(resident.name.en) + "Profile");
  profile.SetActive(false);
  // Centred on the world's origin and not on the page, so the frame's margins do not shift the
  // background.
  LatePicture(profile, "Place", PlaceOf(number), at::Size(720, 1280), Image::Fit::kCover).Owner().SetWorldPosition({});
  LatePicture(profile, "Portrait", "portrait/" + resident.prefix, FigurePlace(0, 96));
  // Reaches below the page by the footer's height, so the shade does not stop at the page's edge.
  kit::Scrim(profile, "Shade", at::Bottom(-kit::kFooterHeight, 600), kit::kInk.WithAlpha(0.65f));

  Object& card = LetterCard(profile, "Card", at::Bottom(24, 352, 24));
  Ribbon(card, resident.name, accent, 280);
  kit::Label(card, "Role", resident.role, at::TopLeft(36, 40, 400, 44), kit::kHeading.In(accent));
  kit::Label(card, "Age", kProfileOf[number - 1].age, at::TopRight(36, 40, 180, 44), kit::kNote.Right());
  kit::Label(card, "About", kProfileOf[number - 1].about, at::Top(92, 128, 36), kit::kBody.Sized(25));
  // The card ends 24 + 352 = 376 above the bottom, so the tag and the voice button at 420 stand
  // clear of it by 44.
  AddFollowedMark(profile, number, at::BottomLeft(24, 420, 176, 44));

  // The voice file is the resident's prefix with "_05" added. The button has no sound of its own,
  // which would otherwise mix with the voice.
  kit::SecondaryButton(profile, "Voice", kVoice, [&script, &resident] { script.PlayVoice(resident.prefix + "_05"); },
                       at::BottomRight(24, 420, 200, 80), {.icon = "volume_up", .sound = kit::Sound::kNone});
  kit::SecondaryButton(card, "Synopsis", kSynopsis,
                       [&script, &resident] { script.ReadArasuzi("synopsis_" + resident.prefix); },
                       at::BottomLeft(28, 28, 240, kit::kTouch), {.icon = "menu_book"});
  // Built with the words for a route not taken; RouteButtonLook corrects them if needed.
  Button& route = kit::PrimaryButton(
      card, "Route", kTakeRoute, [&script, number] { script.StoryStart(number); },
      at::BottomRight(28, 28, 360, kit::kTouch));
  profile.Add<RouteButtonLook>(number, route);
  return profile;
}

}  // namespace

void BuildSelectCharacter(Object& screen) {
  Object& page = FramedPage(screen, kChoose, nullptr, "backdrop/house_evening", 0.25f);
  auto& select = screen.Add<SelectCharacter>();
  // The grid's margins take 32 + 128 = 160 of the height, and the other 24 are left between two
  // rows. A page 1024 high gives cards of 420, and 2 * 420 + 24 fills the remaining 864.
  const float cardHeight = (page.ActualSize().y - 184) / 2;
  Object& grid = kit::Grid(page, "Residents", at::Fill(0, 32, 0, 128), {216, cardHeight});
  for (int number = 1; number <= kResidentCount; ++number) AddChoice(grid, select, number);
  kit::SecondaryButton(page, "Profiles", kProfiles, go::Visit(screen, "CharacterIntroduction"),
                       at::BottomCentre(24, 440, kit::kTouch), {.icon = "badge"});
}

void BuildCharacterIntroduction(Object& screen) {
  Object& page = FramedPage(screen, kProfiles, go::Back(screen, "SelectCharacter"));
  auto& script = screen.Add<CharacterIntroductionScript>();
  std::vector<Handle<Object>> profiles;
  // Added in the order of their numbers, so that tab 0 meets the profile of resident 1.
  for (int number = 1; number <= kResidentCount; ++number) profiles.emplace_back(AddProfile(page, script, number));
  // Comes after the profiles and before the tabs, to lie over the pictures but under the tabs.
  kit::Scrim(page, "Light", at::Top(-8, 200), kit::kPaper, false);
  script.TAB1 = kit::CharacterTabs(page, "Residents", nullptr, at::Top(12, 104, kit::kMargin));
  // Hands over the hidden profiles as the tabs' pages, which is why the tabs need no handler. This
  // has to be done before OnStart changes the tab.
  script.TAB1->bgList = std::move(profiles);
}

}  // namespace orchard
