/*
 * Runs the form of a scenario record: fills the selector, copies stored records into the form and
 * plays the form's texts as a preview. A preview loads another screen, so Play first puts the form
 * into Saved(), and OnStart, finding the preview flag set, takes it back from there. The selector
 * can only be set once FetchScenarioList has its entries, so the chosen index waits in
 * restoredIndex_ until then.
 */
#include "tools/scenarios/scenario_editor.h"

#include "core/play/author_notes.h"
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "core/play/test_play.h"
#include "core/qarv_main_system.h"
#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "tools/authoring/authoring_server.h"
#include "tools/forms/request_line.h"
#include "tools/scenarios/preview_script.h"

namespace orchard::tools {
namespace {

// What a preview is called while the selector names no record.
constexpr const char* kTemporaryScript = "Tmp_Scenario";
constexpr int kTemporaryScriptNumber = 9999;

}  // namespace

void ScenarioEditor::OnStart() {
  // Leaves a flag that is already there as it is; overwriting it would hide from IsBackFromPreview
  // that a preview was played.
  PlayRequest::BoolDic.try_emplace(PreviewFlag(), false);
  QARVMainSystem::scenarioStart.reset();  // the engine would play it in a preview's place
  RecordEditor::OnStart();
  if (IsBackFromPreview()) {
    RestoreForm();
    tellWhatThePlayMet_ = true;
  }
  // Comes after the restoring, because the restored choice selectors decide which options are
  // shown.
  HonbunSelectCheck();
  GetScenarioList();
}

void ScenarioEditor::OnUpdate() {
  // Built anew on each update: stage 3 with story number 5 shows "1_3_5", and stage 3 alone shows
  // "1_3".
  text_Managementid->text = "1";
  for (const auto& field : {inputfield_stage, inputfield_storyNo}) {
    if (!field->Value().empty()) text_Managementid->text += "_" + field->Value();
  }
  RecordEditor::OnUpdate();
}

bool ScenarioEditor::IsBackFromPreview() const { return PlayRequest::Flag(PreviewFlag()); }

void ScenarioEditor::RestoreForm() {
  text_id->text = Saved().id;
  form.Restore(Saved().contents);
  kept_ = Saved().kept;
  PlayRequest::BoolDic[PreviewFlag()] = false;
  // Index 0 means that the preview ran under the temporary name, whose traces are then removed.
  // The saved index is reset as it is read, so it is used once.
  restoredIndex_ = std::exchange(Saved().dropdownValue, 0);
  if (restoredIndex_ == 0) {
    PlayRequest::scenario.clear();
    ReadFlags::ScenarioID.erase(kTemporaryScript);
  }
  RebuildFirstText();
}

void ScenarioEditor::RebuildFirstText() const {
  inputfield_honbun01->SetScrollBarValue(1);
  inputfield_honbun01->ScrollListUpdate();
}

Routine<> ScenarioEditor::FetchScenarioList() {
  const auto entries = co_await authoring::ListEntries(kind);
  if (!entries) co_return;
  // Both lists begin with an empty entry and grow in step, so that one index serves for the title
  // and the file, and 0 names no record.
  std::vector<std::string> options{""};
  std::vector<std::string> files{""};
  for (const std::string& entry : *entries) {
    const std::string title = TitleOf((co_await authoring::Ask(authoring::ReadRequest(kind, entry))).value_or(""));
    options.push_back(title.empty() ? FileName(entry) : title);
    files.push_back(FileName(entry));
  }
  // The lists are replaced only after the last reply, with no wait between the two, so ChosenFile
  // never pairs new titles with old files.
  dropdown->options = std::move(options);
  files_ = std::move(files);
  ReadFlags::ScenarioID.clear();
  for (int position = 0; const std::string& entry : *entries) ReadFlags::ScenarioID[FileStem(entry)] = position++;
  const ScopedFlag quietly(selectingQuietly_);
  dropdown->SetIndex(std::exchange(restoredIndex_, 0));
  // Told once the list's own line has been said.
  if (std::exchange(tellWhatThePlayMet_, false)) request_line::TellWhatThePlayMet();
}

std::string ScenarioEditor::ChosenFile() const {
  const int index = dropdown->Index();
  return index > 0 && index < std::ssize(files_) ? files_[index] : "";
}

void ScenarioEditor::GetScenarioData() {
  // The first check stops the load when the index is set by FetchScenarioList, which would
  // otherwise replace the restored form with the stored record.
  if (selectingQuietly_ || ChosenFile().empty()) return;
  Start(LoadChosen(ChosenFile()));
}

// The name is taken by value because the routine goes on after its caller's temporary is gone.
Routine<> ScenarioEditor::LoadChosen(std::string chosen) {
  // A reply that holds no record leaves both the present record and the form as they were.
  if (TakeRecord((co_await authoring::Ask(authoring::ReadRequest(kind, chosen))).value_or(""))) {
    form.Show();
    RebuildFirstText();
  } else {
    log::Warning("{} gave no record", chosen);
  }
}

void ScenarioEditor::HonbunSelectCheck() {
  for (const ChoiceControls& choice : choices) {
    const bool withChoice = choice.selector->Index() == ScenarioFields::kWithChoice;
    choice.options->SetActive(withChoice);
    choice.noChoiceMark->SetActive(!withChoice);
  }
}

void ScenarioEditor::CompleteRecord() {
  // Clears the shared fields before reading, so that a value without a control, left from a copied
  // record, is not saved with this one.
  ScenarioFields& fields = Fields() = {};
  form.Read();
  fields.management_id = fmt::format("1_{}_{}", fields.stage, fields.storyNo);
}

void ScenarioEditor::PreView() {
  form.Read();
  Play(PreviewScript(Fields()));
}

void ScenarioEditor::PreView(const InputFieldCustom& field) { Play(Carried(field.Value())); }

void ScenarioEditor::Play(std::string script) {
  author_notes::Take();             // what an earlier play met
  PlayRequest::initbacklog = true;  // an earlier play's texts are no part of this one
  // Must be saved before the screen changes. kept_ goes along so that the restored form is still
  // compared with what it held when opened, not with what was previewed.
  Saved() = {text_id->text, dropdown->Index(), form.Remember(), kept_};
  PlayRequest::scenarioText = std::move(script);
  PlayRequest::scenario = ChosenFile();
  if (PlayRequest::scenario.empty()) {
    PlayRequest::scenario = kTemporaryScript;
    ReadFlags::ScenarioID[kTemporaryScript] = kTemporaryScriptNumber;
  }
  BeginTestPlay(PreviewFlag());
  screens::LoadAsync("Main");
}

}  // namespace orchard::tools
