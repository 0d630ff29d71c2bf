// The four parts of a face that have several states for each expression: eyes, mouth, eyebrows and chin.
#pragma once

#include "engine/storage/atlas.h"
#include "stage/faces/change_face.h"
#include "stage/faces/face_setting.h"

namespace orchard {

class FeaturePart : public FacePart {
 public:
  void Refresh() final;
  // Of the present expression; null for a state that the feature lacks.
  SpritePtr StateSprite(int state) const;
  // Decodes an expression's sprites, one a frame, and changes nothing on screen.
  Routine<> PreLoad(int expression);

  // Resource paths, used while `nameTable` is empty. A sprite is decoded when it is first shown.
  NameTable spriteTable;
  // Names within `spriteatlas` or, without one, among the shared face parts. The face-setting file overwrites them.
  NameTable nameTable;
  AtlasPtr spriteatlas;

 protected:
  explicit FeaturePart(Feature feature) : feature_(feature) {}
  void OnCreate() override;
  virtual int State() const = 0;

 private:
  void ChooseAtlas(const ChangeFace& root, const std::string& faceName);
  bool Has(int state) const;
  SpritePtr FindSprite(size_t expression, size_t state) const;

  Feature feature_;
  int expression_ = -1;
  int prev_range = -1;
};

// Blinks at random moments.
class MoveEye : public FeaturePart {
 public:
  MoveEye() : FeaturePart(Feature::kEye) {}
  int GetEyeRange() const { return eye_range; }

  int eye_range = 0;  // open, half shut, shut
  bool ismove = false;

 protected:
  void OnCreate() override;
  void OnEnable() override { ismove = false; }
  void OnUpdate() override;
  int State() const override { return eye_range; }

 private:
  Routine<> AutoMoveEye();
};

// Follows the lip-sync track of the voice while its character is the one who speaks.
class MoveMouse : public FeaturePart {
 public:
  static constexpr int kRest = 3;

  MoveMouse() : FeaturePart(Feature::kMouth) {}
  int GetMouseRange() const { return mouse_range; }

  int mouse_range = kRest;  // 0 is closed too
  bool islipsync = false;

 protected:
  void OnCreate() override;
  void OnEnable() override { islipsync = false; }
  void OnStart() override;
  void OnUpdate() override;
  int State() const override { return mouse_range; }

 private:
  bool IsSpeaking(const std::string& voice) const;
  Routine<> LipSyncStart(std::string dataname);

  std::string parentname;
};

// Moves with the eyes.
class ChangeEyebrow : public FeaturePart {
 public:
  ChangeEyebrow() : FeaturePart(Feature::kEyebrow) {}

  Handle<Object> _moveeye;

 protected:
  int State() const override;
};

// Moves with its sibling "mouse".
class ChangeChin : public FeaturePart {
 public:
  ChangeChin() : FeaturePart(Feature::kChin) {}

 protected:
  int State() const override;
};

}  // namespace orchard
