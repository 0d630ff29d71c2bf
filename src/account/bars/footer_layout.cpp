/*
 * Builds the object tree of the footer and wires it to FooterManager. A row of section buttons is
 * made from one table, then balloons are hung on buttons found by name, and a pop-up for the
 * joined event is added. Parts that change later are handed to the manager as handles, so the
 * builders only set the starting state.
 */
#include "account/bars/bar_layouts.h"
#include "account/bars/footer_manager.h"
#include "engine/scene/screens.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kEventTitle{"イベント参加中", "Your event", "Dein Event", "Votre événement"};
constexpr Caption kToEvent{"イベントへ", "To the event", "Zum Event", "Vers l’événement"};
constexpr Caption kAllEvents{"イベント一覧", "All events", "Alle Events", "Tous les événements"};

// The name is also that of the button's object, by which BuildBalloons finds Story and FREE and
// BuildSection picks out Event. The screen is both the one to open and the prefix that lights the
// button.
struct Section {
  const char* name;
  const char* screen;
  const char* icon;
  Caption words;
};

// Must outlive the footer, since the lights and the button actions keep references to these
// entries. The buttons are added to the row in this order.
constexpr Section kSections[] = {
    {"Home", "MyPage", "home", caption::home},
    {"Story", "Story", "auto_stories", {"ストーリー", "Story", "Story", "Histoire"}},
    {"Event", "Event", "celebration", {"イベント", "Events", "Events", "Événements"}},
    {"MiniGame", "MiniGame", "extension", {"ミニゲーム", "Mini games", "Minispiele", "Mini-jeux"}},
    {"Gacha", "Gacha", "auto_awesome", {"ガチャ", "Boxes", "Boxen", "Boîtes"}},
    {"FREE", "FREE", "ondemand_video", {"無料", "Free", "Gratis", "Gratuit"}},
    {"Menu", "Menu", "menu", {"メニュー", "Menu", "Menü", "Menu"}},
};

// Lights a button while a screen of its section, one whose name begins like the section's, is active.
class SectionLight : public Component {
 public:
  SectionLight(const Section& section, Image& disc, Text& icon, Text& label)
      : section_(section), disc_(disc), icon_(icon), label_(label) {}

 private:
  void OnLateUpdate() override {
    // Asked anew each time, so no subscription is needed. EventMain lights the Event button too,
    // as it begins with the same word.
    const bool here = screens::ActiveName().starts_with(section_.screen);
    disc_->color = here ? kit::kBlossom : kit::kPetal;
    icon_->color = here ? kWhite : kit::kInk;
    label_->color = here ? kit::kBlossom : kit::kInk;
  }

  const Section& section_;
  Handle<Image> disc_;
  Handle<Text> icon_;
  Handle<Text> label_;
};

void BuildSection(Object& row, const Section& section, FooterManager& manager) {
  Object& button = row.AddChild(section.name, at::Size(100, 120));
  Image& disc = kit::Shape(button, "Disc", at::TopCentre(12, 68, 68), kit::kPetal, {.radius = kit::kRound});
  kit::Border(disc.Owner(), kit::kGold.WithAlpha(0.6f), 0, kit::kRound, 1.5f);
  Text& icon = kit::Icon(disc.Owner(), "Icon", section.icon, at::Size(38, 38));
  // A long word shrinks a little rather than run into its neighbour's.
  Text& label =
      kit::Label(button, "Label", section.words, at::BottomCentre(6, 106, 32), kit::kStrong.Sized(18).Centred());
  label.wrap = false;
  button.Add<SectionLight>(section, disc, icon, label);
  kit::Action open = [&manager, &section] { manager.OpenSection(section.screen); };
  // Event has two goals, the joined event or the list, so the manager decides after asking the
  // server.
  if (button.name == "Event") open = [&manager] { manager.PushEvent(); };
  kit::MakeButton(button, std::move(open)).targetGraphic = disc;
}

void BuildBalloons(Object& row, FooterManager& manager) {
  // The row must already hold the Story and FREE buttons when this runs.
  Object& story = *row.Find("Story/Disc");
  // The ring carries the letter badge as its child, so one SetActive switches both.
  manager.storyEffect = kit::Border(story, kit::kGold, -5, kit::kRound, 5).Owner();
  manager.storyEffect->name = "StoryHint";
  kit::Badge(*manager.storyEffect, "Letter", "mail").position += {6, 0};
  // Starts hidden, and UpdateStoryEffect keeps it so until it is known whether a story can be
  // afforded.
  manager.storyEffect->SetActive(false);
  Object& free = *row.Find("FREE");
  manager.moviereward_ballon = kit::Badge(*free.Find("Disc"), "AdvertReady", "play_arrow");
  manager.moviereward_ballon->position += {8, 4};
  Text& countdown = kit::Balloon(free, "NextAdvert", "", at::TopCentre(-36, 184, 36), {0.5f, 0}, kit::kInk);
  manager.moviereward_ballon_nextTimeText = countdown;
  // The balloon around the text is what gets hidden, so its handle is kept besides that of the
  // text.
  manager.moviereward_ballon_nextTime = countdown.Owner().Parent();
}

void BuildEventPopUp(Object& footer, FooterManager& manager) {
  // The close action reads eventTapPOP only when it runs, by which time the last line here has set
  // it.
  const auto box = kit::PopUp(footer, "EventPopUp", kEventTitle,
                              {.size = {600, 620},
                               .hidden = true,
                               .onClose = [&manager] { manager.eventTapPOP->SetActive(false); },
                               .footer = false});
  kit::Picture(box, "Picture", "backdrop/lake_night", at::Top(12, 220, 40), Image::Fit::kCover).cornerRadius = 14;
  kit::PrimaryButton(
      box, "Continue", kToEvent, [&manager] { manager.ChangeEventMain_EventRoute(); },
      at::Bottom(128, kit::kTouch, 64));
  kit::SecondaryButton(
      box, "AllEvents", kAllEvents, [&manager] { manager.OpenEventList(); }, at::Bottom(24, kit::kTouch, 64));
  manager.eventTapPOP = box.root;
}

void BuildFooter(Object& footer) {
  const BuildScope building;
  footer.Add<Canvas>().sortOrder = kit::kBarOrder;
  auto& manager = footer.Add<FooterManager>();
  manager.changeSceneAsync = footer.Add<ChangeSceneAsync>();
  kit::Scrim(footer, "Shadow", at::Top(-12, 12), kit::kInk.WithAlpha(0.16f));
  Image& paper = footer.AddChild("Paper").Add<Image>();
  paper.color = kit::kPaper;
  // Catches taps between the buttons, which would otherwise fall through to the screen behind.
  paper.blocksPointer = true;
  footer.AddChild("Rule", at::Top(0, 3)).Add<Image>().color = kit::kGold;
  Object& row = kit::Row(footer, "Sections", at::Fill(), 0);
  for (const Section& section : kSections) BuildSection(row, section, manager);
  BuildBalloons(row, manager);
  BuildEventPopUp(footer, manager);
}

}  // namespace

Object& CreateFooter() {
  Object& footer = CreatePersistent("Footer").Place(at::Bottom(0, kit::kFooterHeight));
  BuildFooter(footer);
  // Comes after BuildFooter, whose build scope has ended by then. FooterManager subscribes to the
  // screen loads when it first wakes, and needs that subscription to show the footer again.
  footer.SetActive(false);
  return footer;
}

}  // namespace orchard
