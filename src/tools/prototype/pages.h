// The behaviour of the prototype's pages.
#pragma once

#include "engine/storage/record_fields.h"
#include "engine/text/text.h"

namespace orchard::tools {

class GachapageController : public Component {
 public:
  struct SendData {
    int gacha_id = 1;
    int times = 0;
    ORCHARD_RECORD(gacha_id, times)
  };
  struct GachaData {
    int chara_card_id = 0;
    ORCHARD_RECORD(chara_card_id)
  };
  struct GachaResult {
    MaybeList<GachaData> output;
    ORCHARD_RECORD(output)
  };

  bool isProcessing = false;
  Handle<Text> textGachaResult;

  // A draw that brings no cards is told at the foot of the page.
  void DoGacha(int times);

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

class MypageController : public Component {
 public:
  Handle<Text> textUserId;
  Handle<Text> textUserName;

  static void OnClickGachaSceneButton();

 private:
  void OnUpdate() override;
};

class ErrorBackTitle : public Component {
  void OnStart() override { Start(GoBack()); }
  static Routine<> GoBack();
};

// Posts one form when its screen starts, once for each entry into the prototype: not again when its own pages lead
// back to the screen. A failure is told at the foot of the page.
class TestWebRequest : public Component {
 public:
  std::string URL;
  std::string scenario_id;

  // The tools' index is open: the next start is a new entry.
  static void LeftThePrototype() { posted = false; }

 private:
  static inline bool posted = false;

  void OnStart() override {
    if (!std::exchange(posted, true)) Start(Post());
  }
  Routine<> Post();
};

}  // namespace orchard::tools
