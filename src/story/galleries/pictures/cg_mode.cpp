/*
 * Runs a picture gallery: pages of thumbnails, a viewer opened over them, and the way from a
 * picture to a replay of its scene. OnUpdate reads the pad and, depending on whether the viewer is
 * active, turns pages or acts on the picture shown. CGShowStart checks the seen flags and starts
 * the routine View, which walks through the pictures of one entry. pageNo and buttonNo together
 * name the current entry, so buttonNo has to be set before CGShowStart. The flags canupdate and
 * wait hold input back during a dialog or a fade.
 */
#include "story/galleries/pictures/cg_mode.h"

#include "core/dialog/my_dialog.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/focus.h"
#include "story/galleries/gallery_frame.h"
#include "ui/utilities/native_sprite.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

constexpr const char* kAskReplay = "スチルシーン再生を開始します。\nよろしいですか？";
constexpr int kDeafFrames = 30;

bool IsPartSeen(const std::string& part) { return ReadFlags::IsSet(ReadFlags::AlreadyRead_CG, part); }
bool IsEntrySeen(const std::string& files) { return AnySeen(ReadFlags::AlreadyRead_CG, files, ';'); }

}  // namespace

void CGmode::OnCreate() {
  // Needs at least one page, with an entry on the last one.
  const std::string& bonus = Pages.back().entries.back().files;
  for (const Page& page : Pages) {
    for (const Entry& entry : page.entries) {
      // The bonus is left out of the test, or it would have to be seen before it could open.
      if (entry.files != bonus && !std::ranges::all_of(Split(entry.files, ';'), IsPartSeen)) return;
    }
  }
  ReadFlags::AlreadyRead_CG[bonus] = 1;
  SetShown(bonusNote, false);
}

void CGmode::OnUpdate() {
  // The counter equals 30 in a single update, the 31st, so this line can't undo a later pause set
  // by AskReplay.
  if (framecount++ == kDeafFrames) canupdate = true;
  if (!canupdate) return;
  const int step = ShoulderStep();
  if (!CGView->Owner().IsActive()) {
    if (step == 0) return;
    ShowPage(Wrapped(pageNo + step, static_cast<int>(Pages.size())));
    kit::PlaySound(kit::Sound::kSelect);
  } else if (input::ButtonDown("Square")) {
    ToggleOverlay();
  } else if (input::ButtonDown("Triangle") || input::KeyDown("a")) {
    Replay();
  } else if (step != 0) {
    StepEntry(step);
  }
}

void CGmode::ShowPage(int no) {
  // pageNo changes before pageChanged is emitted, so a listener that calls back with the same
  // number stops here instead of looping.
  if (no == pageNo) return;
  Pages[pageNo].root->SetActive(false);
  const Page& page = Pages.at(pageNo = no);
  page.buttons->SetfocusValue(page.entries.front().button);
  page.root->SetActive(true);
  ShowOnly(HidePages, no);
  pageChanged.Emit(no);
  resources::ReleaseUnused();
}

void CGmode::CGShowStart(std::string filename) {
  if (filename.empty()) return;
  if (!IsEntrySeen(filename)) return kit::PlaySound(kit::Sound::kError);
  kit::PlaySound(kit::Sound::kOk);
  CGView->Owner().SetActive(true);
  title->text = Pages[pageNo].entries.at(buttonNo).title;
  focus::Select(nullptr);
  commonui->SetEnabled(false);
  Pages[pageNo].buttons->Owner().SetActive(false);
  Start(View(std::move(filename)));
}

Routine<> CGmode::View(std::string filename) {
  for (const std::string& part : Split(filename, ';')) {
    if (!IsPartSeen(part)) continue;
    wait = true;
    co_await CGView->CGShow(part);
    // The first picture opens the overlay and later ones leave it as the player set it. StepEntry
    // stops this routine before setumei_show is reset, so that choice also lasts from entry to
    // entry.
    if (!std::exchange(setumei_show, true)) Setumei->SetActive(true);
    wait = false;
    if (!co_await CGView->AwaitNext()) break;
  }
  wait = true;
  Setumei->SetActive(false);
  co_await CGView->CGHide();
  wait = setumei_show = false;
  commonui->SetEnabled(true);
  Pages[pageNo].buttons->Owner().SetActive(true);
  CGView->Owner().SetActive(false);
}

void CGmode::ToggleOverlay() {
  if (IsViewerAtRest()) Setumei->SetActive(!Setumei->IsActiveSelf());
}

void CGmode::StepEntry(int step) {
  if (!IsViewerAtRest()) return;
  const Page& page = Pages[pageNo];
  // The entry on screen is a seen one, so the search ends.
  do {
    buttonNo = Wrapped(buttonNo + step, static_cast<int>(page.entries.size()));
  } while (!IsEntrySeen(page.entries[buttonNo].files));
  // The old View still waits on the viewer; left running, it would drive it alongside the new one.
  StopRoutines();
  CGShowStart(page.entries[buttonNo].files);
  page.buttons->SetfocusValue(page.entries[buttonNo].button);
}

void CGmode::Replay() {
  if (!IsViewerAtRest()) return;
  const auto parts = Split(Pages[pageNo].entries[buttonNo].scenario, ',');
  if (parts.size() < 2 || parts[0].empty()) return kit::PlaySound(kit::Sound::kError);
  Start(AskReplay(parts[0], parts[1]));
}

Routine<> CGmode::AskReplay(std::string script, std::string label) {
  // Also makes IsViewerAtRest false, so the overlay's buttons do nothing while the question is
  // open.
  canupdate = false;
  kit::PlaySound(kit::Sound::kOk);
  const Handle<Object> focused = focus::Current();
  const bool yes = co_await MyDialog::shared->ShowDialogYESNO(kAskReplay);
  focus::Select(focused);
  canupdate = true;
  if (!yes) co_return;
  RequestReplay(std::move(script), std::move(label), true);
  commonui_hide->nextscene = "Main";
  commonui->ChangeUIForceNoWaiting(commonui_hide->Owner());
  // Comes last because this routine is itself among those begun with Start.
  StopRoutines();
}

void CGmode_AlreadyReadCheck::OnCreate() {
  if (!IsEntrySeen(filename)) ShowAtNativeSize(Owner().Get<Image>(), noImage);
}

void CGmode_AlreadyReadNumCheck::OnCreate() {
  Owner().Get<Text>()->text = std::to_string(CountSeen(ReadFlags::AlreadyRead_CG, filenames, ';'));
}

}  // namespace orchard
