// The behaviour of every refill panel. The server decides what a gem buys; the panel sends how many to use.
#pragma once

#include "core/kept_acts.h"
#include "core/my_web_request.h"
#include "economy/refill/gain_pop_up.h"
#include "economy/refill/refill.h"
#include "engine/graphics/canvas.h"
#include "engine/toolkit/drop_down.h"

namespace orchard {

class ReplenishManager : public Component {
 public:
  // What the panel promises for one gem.
  static constexpr int ADD_AFFECTION = 10;
  static constexpr int ADD_TRUST = 100;
  // As a number of gems: the one chosen in the drop-down.
  static constexpr int kChosen = -1;

  // Set before each showing.
  RefillRequest request;
  // The showing that is under way, or was last, ended in a refill.
  bool refilled = false;

  // A panel leaves out what it does not need.
  Handle<Text> replenishText;
  Handle<Text> replenishText2;
  Handle<GroupAlpha> replenishCanvasGroup;
  // Button i spends i + 1 gems.
  std::vector<Handle<Button>> replenishButtons;
  Handle<Text> decideButtonText;
  Handle<DropDown> dropdown;
  Handle<Button> button_OK;
  Handle<Text> text_Before;
  Handle<Text> text_After;

  // Absent for the types that buy no points.
  std::optional<GainKind> Points() const;
  int PointsPerGem() const;

  void ReplenishStoryGauge(int num) { Start(StoryGaugeRoutine(num)); }
  void ReplenishPoints(int num) { Start(PointsRoutine(num == kChosen ? dropdown->Index() : num, *Points())); }
  void ReplenishMiniGameGauge() { Start(MiniGameGaugeRoutine()); }
  void ReplenishEvent() { Finish(); }

 private:
  void OnCreate() override;
  void OnEnable() override;

  void InitReplenishButton();
  bool IsTooMany(int button) const;
  void RebuildDropDown();
  std::string Explanation() const;
  void TextUpdate();
  void OKButtonUpdate();

  Routine<> StoryGaugeRoutine(int num);
  Routine<> PointsRoutine(int num, GainKind kind);
  Routine<> MiniGameGaugeRoutine();
  Routine<bool> Confirm(std::string question, bool large);
  // `grants` for a refill of what this device counts.
  Routine<bool> SendKept(std::string endpoint, Form form, KeptActs::Kind kind);
  // Absent when no refill to `endpoint` whose form holds every field of `naming` waits for its answer; else sends that
  // one again in the place of a new one, and tells whether the server answered it.
  Routine<std::optional<bool>> ResendKept(std::string endpoint, Form naming = {});
  bool Redrawn(bool answered);
  void Finish();

  int prevCoin = -1;
};

}  // namespace orchard
