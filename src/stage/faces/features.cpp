/*
 * Picks the sprite for each moving part of a face from its expression and its state. On creation a
 * part settles its atlas and its names; after that Refresh runs every frame and changes the image
 * when either number has changed. Eyes get their state from a random blink and the mouth from the
 * voice's track, while eyebrows and chin read theirs from the eyes and the mouth.
 */
#include "stage/faces/features.h"

#include "assets/audio/audio_manager.h"
#include "assets/files/file_search.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "core/play/play_controls.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "stage/faces/face_sprites.h"

namespace orchard {
namespace {

// The chance is drawn per frame, so blinking depends on the frame rate: at 60 frames a second, 60
// * 0.005 = 0.3 blinks start per second, about one every three seconds.
constexpr float kBlinkChancePerFrame = 0.005f;
constexpr float kBlinkStepSeconds = 0.05f;
constexpr int kVoiceChannel = 0;
constexpr float kTrackValuesPerSecond = 60;

std::optional<std::string> FindLipSyncTrack(const std::string& voice) {
  if (!FileSearch::IsSafeName(voice)) return std::nullopt;
  // A file that is found but cannot be read counts as an empty track, not as a missing one, so the
  // built-in track is not tried.
  if (const auto path = FileSearch::FindFile(voice + ".vol.csv")) return files::Read(*path).value_or("");
  return resources::Text("voicecsv/" + voice + ".vol");
}

}  // namespace

void FeaturePart::OnCreate() {
  const ChangeFace* root = Root();
  if (!root) return;
  const std::string faceName = root->FaceName().value_or("");
  ChooseAtlas(*root, faceName);
  if (const auto setting = FindFaceSetting(faceName, feature_)) {
    ApplyFaceSetting(*setting, faceName, feature_, nameTable);
  }
}

void FeaturePart::ChooseAtlas(const ChangeFace& root, const std::string& faceName) {
  // An atlas of its own is tried for a name of exactly three fields: "a_b_c" looks for
  // "Atlas/a_b_c_Atlas". If there is none, the atlas already set is kept, or else the shared one
  // is taken.
  if (feature_ != Feature::kChin && root.type == ChangeFace::Type::Render && Split(faceName, '_').size() == 3) {
    if (AtlasPtr own = resources::Atlas("Atlas/" + AtlasNameOf(faceName))) spriteatlas = std::move(own);
  }
  if (!spriteatlas) spriteatlas = SpriteAtlasManager::spriteAtlas;
}

SpritePtr FeaturePart::FindSprite(size_t expression, size_t state) const {
  const NameTable& table = nameTable.empty() ? spriteTable : nameTable;
  // Numbers outside the table give the transparent sprite, not null.
  if (expression >= table.size() || state >= table[expression].size()) return resources::Sprite(kNoDrawing);
  const std::string& name = table[expression][state];
  if (nameTable.empty()) return resources::Sprite(name);
  return spriteatlas ? spriteatlas->FindSprite(name) : CachedFacePart(name);
}

bool FeaturePart::Has(int state) const { return expression_ >= 0 && state >= 0 && state < StateCount(feature_); }

SpritePtr FeaturePart::StateSprite(int state) const { return Has(state) ? FindSprite(expression_, state) : nullptr; }

void FeaturePart::Refresh() {
  if (const auto expression = TakeNewExpression()) {
    expression_ = *expression;
    // Forgetting the last state forces a redraw, since the new expression may start in the same
    // state as the old one.
    prev_range = -1;
  }
  const int state = State();
  // A state that the feature lacks is not recorded, and the previous picture stays.
  if (state != prev_range && Has(state)) Show(StateSprite(prev_range = state));
}

Routine<> FeaturePart::PreLoad(int expression) {
  for (int state = 0; state < StateCount(feature_); ++state) {
    FindSprite(expression, state);
    co_await NextFrame();
  }
}

void MoveEye::OnCreate() {
  eye_range = 0;
  FeaturePart::OnCreate();
}

void MoveEye::OnUpdate() {
  // `ismove` keeps a second blink from starting while one runs.
  if (random::Value() < kBlinkChancePerFrame && !ismove) Start(AutoMoveEye());
  Refresh();
}

Routine<> MoveEye::AutoMoveEye() {
  ismove = true;
  // Five steps of 0.05 seconds make a blink last about a quarter of a second.
  for (const int state : {0, 1, 2, 1, 0}) {
    eye_range = state;
    co_await Seconds(kBlinkStepSeconds);
  }
  ismove = false;
}

void MoveMouse::OnCreate() {
  mouse_range = kRest;
  FeaturePart::OnCreate();
}

void MoveMouse::OnStart() {
  // The first field of the face's name is what IsSpeaking compares with the name of the speaker.
  if (const ChangeFace* root = Root()) parentname = Split(root->FaceName().value_or(""), '_')[0];
  Refresh();
}

void MoveMouse::OnUpdate() {
  if (!islipsync && IsSpeaking(AudioManager::voicename)) Start(LipSyncStart(AudioManager::voicename));
  Refresh();
}

bool MoveMouse::IsSpeaking(const std::string& voice) const {
  // Comparing the voice as well ends a running lip-sync when another voice takes over; OnUpdate
  // can then start one for the new voice.
  return parentname == PlayControls::talkobjname && voice == AudioManager::voicename &&
         AudioManager::Instance().GetVoiceisPlay(kVoiceChannel);
}

Routine<> MoveMouse::LipSyncStart(std::string dataname) {
  islipsync = true;
  // Without a track the routine still waits for the voice to end, which keeps `islipsync` set and
  // spares a new search each frame.
  if (const auto track = FindLipSyncTrack(dataname)) {
    const std::vector<std::string> values = Split(*track, ',');
    while (IsSpeaking(dataname) && PlayControls::lipSync) {
      // The track holds 60 values a second, so half a second into the voice value 30 is used. Past
      // the end, or where a value is no number, the mouth keeps its shape.
      const auto at = static_cast<size_t>(AudioManager::Instance().GetVoiceTime(kVoiceChannel) * kTrackValuesPerSecond);
      if (at < values.size()) mouse_range = ParseInt(values[at]).value_or(mouse_range);
      co_await NextFrame();
    }
    mouse_range = 0;
  } else {
    while (IsSpeaking(dataname)) co_await NextFrame();
    mouse_range = kRest;
  }
  islipsync = false;
}

int ChangeEyebrow::State() const {
  // Without eyes to follow, the eyebrows stay in state 0. Both features have three states, so the
  // eyes' number fits as it is.
  const MoveEye* eyes = _moveeye ? _moveeye->Get<MoveEye>() : nullptr;
  return eyes ? eyes->GetEyeRange() : 0;
}

int ChangeChin::State() const {
  // The sibling is looked up at each call, so the chin needs a parent but no stored link to the
  // mouth.
  const Object* sibling = Owner().Parent()->Find("mouse");
  const MoveMouse* mouth = sibling ? sibling->Get<MoveMouse>() : nullptr;
  return mouth ? mouth->GetMouseRange() : 0;
}

}  // namespace orchard
