/*
 * Runs the scene replay room: lists of scenes read from built-in texts, shown 18 at a time on a
 * fixed set of buttons. OnStart reads one list for each path, and charaPage picks the list while
 * scenarioPage picks the part of it on show. Changes of character or page end in BuildPage, which
 * binds the same buttons anew. A press on an unlocked scene goes through ReplayStart to the screen
 * "Main".
 */
#include "story/galleries/scenes/scene_replay_room.h"

#include "assets/flow/stopover.h"
#include "core/translation.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/focus.h"
#include "story/galleries/gallery_frame.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

constexpr const char* kLockedTitle = "？？？？？？？？？？？？？";

// The order of the fields in a line. kLabel is 2, which serves both as the number of commas a line
// needs and as the position of the first flag.
enum Field { kScript, kTitle, kLabel };

std::vector<std::string> ReadList(const std::string& path) {
  std::vector<std::string> entries;
  // A text that can't be read counts as empty, so its character simply has no scenes.
  for (std::string& line : SplitLines(resources::Text(path).value_or(""))) {
    if (Trim(line).empty() || line.starts_with(';')) continue;
    if (std::ranges::count(line, ',') >= kLabel) {
      entries.push_back(std::move(line));
    } else {
      log::Warning("{}: \"{}\" lacks a title or a label", path, line);
    }
  }
  return entries;
}

// The label is the first flag; an empty field ends them.
bool IsUnlocked(const std::vector<std::string>& fields) {
  // For "s,t,l,f" both l and f must be set. ReadList has made sure that the label field exists; if
  // it is empty, no flags are left to test and the scene counts as unlocked.
  const auto first = fields.begin() + kLabel;
  return std::all_of(first, std::find(first, fields.end(), ""),
                     [](const std::string& key) { return ReadFlags::IsSet(ReadFlags::AlreadyRead_Scenario, key); });
}

}  // namespace

void SceneReplayRoom::OnStart() {
  for (const std::string& path : replaylistpath) filenameList.push_back(ReadList(path));
  BuildPage();
}

void SceneReplayRoom::OnUpdate() {
  if (const int step = ShoulderStep()) {
    kit::PlaySound(kit::Sound::kSelect);
    AddCharaPage(step);
  }
}

void SceneReplayRoom::AddCharaPage(int add) {
  // Wraps by the number of headings, so there must be a list for each heading: GetFileList throws
  // on a number without one.
  charaPage = Wrapped(charaPage + add, static_cast<int>(charaPageObject.size()));
  scenarioPage = 0;
  BuildPage();
  ShowOnly(charaPageObject, charaPage);
  charaPageChanged.Emit(charaPage);
}

// The focus crosses to the column that lies next to the page it came from.
void SceneReplayRoom::TurnTo(int page, int direction) {
  kit::PlaySound(kit::Sound::kSelect);
  scenarioPage = page;
  const auto hasFocus = [](const Handle<Button>& button) { return &button->Owner() == focus::Current(); };
  // Equals the number of buttons, 18, when none of them has the focus; both tests below then fail
  // and the focus stays where it is.
  const auto focused = std::ranges::find_if(buttons, hasFocus) - buttons.begin();
  // Button 2 in the left column hands over to button 11, in the same row on the right.
  if (direction < 0 && focused < kRows) buttons[focused + kRows]->Select();
  if (direction > 0 && focused >= kRows && focused < kPerPage) buttons[focused - kRows]->Select();
  BuildPage();
}

void SceneReplayRoom::BuildPage() {
  const auto& entries = GetFileList();
  const int count = static_cast<int>(entries.size());
  for (int button = 0; button < kPerPage; ++button) {
    // Button 3 on page 1 shows entry 21. Places past the end of the list are bound to nothing,
    // which empties and disables them.
    const int index = button + kPerPage * scenarioPage;
    Bind(button, index >= 0 && index < count ? &entries[index] : nullptr);
  }
  // 18 entries give a last page of 0, and 19 give 1.
  scenarioPageMax = std::max(0, count - 1) / kPerPage;
  pageL->SetActive(scenarioPage > 0);
  pageR->SetActive(scenarioPage < scenarioPageMax);
}

void SceneReplayRoom::Bind(int button, const std::string* entry) {
  Signal<>& onClick = buttons[button]->onClick;
  std::string& title = buttonTexts[button]->text;
  // The buttons are reused, so without this a press would also run the handlers of scenes shown
  // earlier.
  onClick.Clear();
  title.clear();
  buttons[button]->interactable = entry != nullptr;
  if (!entry) return;
  if (const auto fields = Split(*entry, ','); IsUnlocked(fields)) {
    title = fields[kTitle];
    onClick.Connect([fields] { ReplayStart(fields[kScript], fields[kLabel]); });
  } else {
    // A locked scene keeps its button enabled, so that it can take the focus and answer with the
    // error sound.
    title = Translated(kLockedTitle);
    onClick.Connect([] { PlaySysSE("sysse_error"); });
  }
}

void SceneReplayRoom::PlaySysSE(const std::string& filename) {
  if (kit::soundPlayer) kit::soundPlayer(filename);
}

void SceneReplayRoom::ReplayStart(std::string filename, std::string label) {
  kit::PlaySound(kit::Sound::kOk);
  RequestReplay(std::move(filename), std::move(label), false);
  Stopover::nowloading = true;
  Stopover::GoTo("Main");
}

}  // namespace orchard
