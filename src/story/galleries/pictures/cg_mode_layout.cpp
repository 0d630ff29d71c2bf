/*
 * Builds the picture gallery screen from the table kStills and wires it to CGmode. The stills
 * become thumbnails on one page per resident, and the same table supplies the tally's total and
 * the names it counts. Tabs and gallery are linked both ways: a tab calls ShowPage, and
 * pageChanged moves the tabs when the shoulder buttons turn the page. The viewer has to exist
 * before BuildOverlay, which stores the overlay in it.
 */
#include "story/galleries/pictures/cg_mode_layout.h"

#include "common/look/residents.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/focus.h"
#include "story/albums/album_look.h"
#include "story/galleries/gallery_frame.h"
#include "story/galleries/pictures/cg_mode.h"

namespace orchard {
namespace {

using namespace kit;

constexpr Caption kGallery{"スチルアルバム", "Picture album", "Bilderalbum", "Album d’images"};
constexpr Caption kPlayScene{"シーン再生", "Play scene", "Szene zeigen", "Voir la scène"};
constexpr Caption kBonusNote{"ほかの絵をすべて見ると開きます", "Opens once you have seen all the others",
                             "Öffnet sich, wenn du alle anderen kennst", "S’ouvre une fois toutes les autres vues"};
constexpr Caption kKeys{"R / T：前後の絵　A：シーン再生　S：この表示　B：閉じる",
                        "R / T: browse · A: scene · S: hide this · B: close",
                        "R / T: blättern · A: Szene · S: ausblenden · B: zurück",
                        "R / T : parcourir · A : scène · S : masquer · B : fermer"};

struct Still {
  // Counts from zero and indexes CGmode::Pages, so it must stay below kResidentCount.
  int page;
  const char* picture;
  // The scenario that shows it.
  std::string_view scene;
  Caption title;
};

// Stills of one page appear in the order given here. CGmode takes the last entry of the last page
// as the bonus, so a new still for that page belongs before "cg_everyone".
constexpr Still kStills[] = {
    {0,
     "cg_ren",
     "ren_happy",
     {"りんごの木の下で", "Under the Apple Trees", "Unter den Apfelbäumen", "Sous les pommiers"}},
    {0,
     "cg_lantern_ren",
     "lantern_ren_happy",
     {"湖にともる灯", "A Light on the Lake", "Ein Licht auf dem See", "Une lueur sur le lac"}},
    {1, "cg_julian", "julian_happy", {"最終章", "The Last Chapter", "Das letzte Kapitel", "Le dernier chapitre"}},
    {2, "cg_theo", "theo_happy", {"ふたり分の席", "A Table for Two", "Ein Tisch für zwei", "Une table pour deux"}},
    {3,
     "cg_kaspar",
     "kaspar_happy",
     {"いちばん近い星", "The Nearest Star", "Der nächste Stern", "L’étoile la plus proche"}},
    {3,
     "cg_lantern_kaspar",
     "lantern_kaspar_happy",
     {"ふたつの夜空", "Two Night Skies", "Zwei Nachthimmel", "Deux ciels de nuit"}},
    {4, "cg_noel", "noel_happy", {"手渡しで", "Delivered by Hand", "Persönlich zugestellt", "En main propre"}},
    {5, "cg_idris", "idris_happy", {"最初の音", "The First Note", "Der erste Ton", "La première note"}},
    {5, "cg_everyone", "", {"館のみんな", "The Whole House", "Das ganze Haus", "Toute la maisonnée"}},
};

// Gives the "script,label" text that CGmode::Replay splits at the comma. For "ren_happy" the
// script is that name followed by the language, and the label is "*ren_happy". A still without a
// scene gives an empty text, which Replay answers with the error sound.
std::string ReplayText(const Still& still) {
  const std::string scene(still.scene);
  return scene.empty() ? "" : scene + Config::GetLanguage() + ",*" + scene;
}

void AddThumbnail(CGmode& gallery, const Still& still) {
  CGmode::Page& page = gallery.Pages[still.page];
  // Taken before the entry is added, so it equals the position the entry will have: 0 for the
  // first still of a page, 1 for the second.
  const int index = static_cast<int>(page.entries.size());
  const float left = static_cast<float>(index) * (kMountSize.x + kGap);
  Object& holder = page.buttons->Owner().AddChild(still.picture, at::MiddleLeft(left, kMountSize.x, kMountSize.y));
  // The still can be captured by reference because it lives in the constant table; index is a
  // local and has to be copied.
  Image& picture = BuildMountedStill(holder, [&gallery, index, &still] {
    // Must precede CGShowStart, which looks up the title by this number.
    gallery.SetButtonNo(index);
    gallery.CGShowStart(still.picture);
  });
  auto& lock = picture.Owner().Add<CGmode_AlreadyReadCheck>();
  // The sprite that the mount came with becomes the locked look, and the thumbnail takes its
  // place. The check puts the locked look back if the picture hasn't been seen.
  lock.noImage = std::exchange(picture.sprite, FindThumbnail(still.picture));
  lock.filename = still.picture;
  // The one still without a scene is the bonus, so the note on how to earn it goes on its
  // thumbnail.
  if (still.scene.empty()) {
    gallery.bonusNote = Label(holder, "Note", kBonusNote, at::Bottom(40, 72, 32), kNote.Centred()).Owner();
  }
  page.entries.push_back({still.picture, ReplayText(still), still.title.Now(), holder.GetBelow<Button>()});
  // Repeated for each still, but the front entry stays the same, so the focus value remains the
  // page's first thumbnail.
  page.buttons->SetfocusValue(page.entries.front().button);
}

void BuildPages(Object& parent, CGmode& gallery) {
  for (int page = 0; page < kResidentCount; ++page) {
    Object& root = parent.AddChild("Page" + std::to_string(page + 1));
    // Matches the gallery's starting pageNo of 0; ShowPage later hides the old page and shows the
    // new one.
    root.SetActive(page == 0);
    gallery.Pages.push_back(
        {root, root.AddChild("Buttons", at::Top(224, kMountSize.y, kMargin)).Add<SetFocusButton>()});
  }
  gallery.HidePages = BuildNameTags(parent);
  // Needs the pages above, since each still is added to the page it names.
  for (const Still& still : kStills) AddThumbnail(gallery, still);
}

void BuildOverlay(Object& view, CGmode& gallery) {
  Object& overlay = view.AddChild("Setumei");
  overlay.SetActive(false);
  // The gallery and the viewer share this one object: the gallery toggles it, and the viewer knows
  // it as its controls.
  gallery.Setumei = gallery.CGView->controls = overlay;
  Scrim(overlay, "Shade", at::Bottom(0, 400), kDim.WithAlpha(0.85f));
  gallery.title = Outlined(Label(overlay, "Title", "", at::Bottom(192, 64, kMargin), kTitle.In(kWhite)));
  Label(overlay, "Keys", kKeys, at::Bottom(24, 48, kGap), kNote.In(kWhite).Centred());

  // "Circle" belongs to the viewer, so none of these takes the focus.
  const ButtonOptions silent{.sound = Sound::kNone};
  Object& row = Row(overlay, "Buttons", at::Bottom(88, kTouch));
  for (Button* button : {
           &IconButton(
               row, "Previous", "chevron_left", [&gallery] { gallery.StepEntry(-1); }, kIconButtonSize, silent),
           &PrimaryButton(row, "Replay", kPlayScene, [&gallery] { gallery.Replay(); }, kButtonSize,
                          {"play_arrow", Sound::kNone}),
           &IconButton(
               row, "Next", "chevron_right", [&gallery] { gallery.StepEntry(1); }, kIconButtonSize, silent),
           &IconButton(
               overlay, "Conceal", "visibility_off", [&gallery] { gallery.ToggleOverlay(); },
               at::TopRight(kGap, kGap, kTouch, kTouch), silent),
       }) {
    button->navigation = Control::Navigation::kNone;
  }
}

}  // namespace

void BuildCGmode(Object& screen) {
  auto& gallery = screen.Add<CGmode>();
  const GalleryFrame frame = BuildGalleryFrame(screen, kGallery, "backdrop/orchard", 0.3f);
  gallery.commonui = frame.panels.show;
  gallery.commonui_hide = frame.panels.hide;
  ResidentScene& scene = AddResidentScene(screen, 740);
  const auto showPage = [&gallery, &scene](int page) {
    scene.ShowTab(page);
    gallery.ShowPage(page);
  };
  TabManager& tabs = CharacterTabs(frame.page, "Characters", showPage, at::Top(24, 104, kMargin));
  // Closes the circle between tabs and pages. If ChangeTab calls showPage in turn, ShowPage finds
  // the number unchanged and returns.
  gallery.pageChanged.Connect([&tabs](int page) { tabs.ChangeTab(page); });
  BuildPages(frame.page, gallery);

  // The total includes the bonus, so the nine stills give a tally out of nine.
  auto& tally = BuildTally(frame, std::ssize(kStills)).Owner().Add<CGmode_AlreadyReadNumCheck>();
  for (const Still& still : kStills) tally.filenames.emplace_back(still.picture);

  gallery.CGView = BuildStillViewer(frame.panels.show.Owner(), StillViewer::Variant::kGallery);
  gallery.CGView->Owner().Add<FocusTrap>();
  BuildOverlay(gallery.CGView->Owner(), gallery);
}

}  // namespace orchard
