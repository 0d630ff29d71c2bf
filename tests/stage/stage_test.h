// The fixture for the stage alone, with the sample cast and the pictures that ship with the game.
#pragma once

#include "assets/bundles/my_asset_bundle_manager.h"
#include "core/play/play_controls.h"
#include "engine/graphics/image.h"
#include "stage/characters/characters.h"
#include "stage/stage.h"
#include "support/scene_test.h"

namespace orchard {

// The share of the pixels in which two pictures differ visibly.
inline double Difference(const Bitmap& a, const Bitmap& b) {
  constexpr int kVisible = 8;
  int differing = 0;
  for (size_t pixel = 0; pixel < a.rgba.size(); pixel += 4) {
    const auto apart = [&](size_t channel) { return std::abs(a.rgba[pixel + channel] - b.rgba[pixel + channel]); };
    differing += std::max({apart(0), apart(1), apart(2)}) > kVisible;
  }
  return static_cast<double>(differing) / (a.width * a.height);
}

inline void PrintTo(Vec2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

class StageTest : public SceneTest {
 protected:
  StageTest() { MyAssetBundleManager::LoadInitialAssetBundle(); }

  // Starts the routine that the line is for.
  Task Begin(const std::string& line) {
    if (line.starts_with("[ev")) return stage.Start(stage.EVFunc(line));
    if (line.starts_with("[ef ")) return stage.Start(stage.EFFunc(line));
    if (line.starts_with("[cutin ")) return stage.Start(stage.CutInFunc(line));
    if (line.starts_with("[icon ")) return stage.Start(stage.IconFunc(line));
    if (line.starts_with("[allimage")) return stage.Start(stage.AllImageDelete(line));
    if (line.starts_with("[charaimage")) return stage.Start(stage.CharaImageDelete(line));
    return stage.Start(stage.cast.TaggedIn(line).empty() ? stage.BGFunc(line) : stage.CharaFunc(line));
  }
  // Both give the number of frames that it took.
  int Finish(const Task& task) {
    int frames = 0;
    for (; !task.Done() && frames < Driver::kMinute; ++frames) game.Wait();
    return frames;
  }
  int Play(const std::string& line) { return Finish(Begin(line)); }

  Performer& Who(std::string_view name) { return stage.characters->performers[*stage.cast.IndexOf(name)]; }
  Vec2 PlaceOf(std::string_view name) { return Who(name).figure.body->position; }
  float AlphaOf(std::string_view name) { return Who(name).figure.Alpha(); }
  static std::string SpriteAt(const Handle<Object>& object, std::string_view path) {
    const SpritePtr& sprite = Handle<Object>(object->Find(path))->Get<Image>()->sprite;
    return sprite ? sprite->name.substr(sprite->name.rfind('/') + 1) : "";
  }
  // The body pictures on the stage, back to front.
  std::vector<std::string> Bodies() {
    std::vector<std::string> bodies;
    for (Object* body : stage.characters->charaLayer->Children()) bodies.push_back(SpriteAt(body, "base"));
    return bodies;
  }

  Object& window = screen.AddChild("WindowFace", at::BottomLeft(20, 20, 200, 200));
  Stage& stage = BuildStage(screen, window);
};

}  // namespace orchard
