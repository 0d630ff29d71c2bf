// Labels that follow the gauges, the gems and the hearts. While input is off they keep their last text.
#pragma once

#include "engine/text/text.h"

namespace orchard {

class CounterText : public Component {
 public:
  // Without one, the text on its own object.
  Handle<Text> label;

  virtual void SetText() = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
};

class QARVStoryGaugeTextUpdate : public CounterText {
 public:
  void SetText() override;
};

class QARVMiniGameGaugeTextUpdate : public CounterText {
 public:
  void SetText() override;
};

// The time until the story tickets are refilled; empty while they are full.
class QARVStoryGaugeAfterMinTextUpdate : public CounterText {
 public:
  std::string beforeword;
  std::string afterword;

  void SetText() override;
};

class QARVGemTextUpdate : public CounterText {
 public:
  std::string beforeText;
  std::string afterText;
  // "Your gems: 5" instead.
  bool useSystemText = false;

  void SetText() override;
};

class QARVHeartTextUpdate : public CounterText {
 public:
  std::string beforeText;
  std::string afterText;

  void SetText() override;
};

}  // namespace orchard
