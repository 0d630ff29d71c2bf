/*
 * Steps one image through a ring of sprites, at once or with a slide. Drags, arrows and the idle
 * counter in OnUpdate all end in BeginChange, and `changed` and `animated` bar a second change
 * while one is under way. A change made by a drag keeps `changed` set until the drag ends, so one
 * swipe turns one sprite however far it goes.
 */
#include "features/banners/scroll_sprite_change.h"

#include <cmath>

#include "assets/audio/audio_manager.h"
#include "assets/flow/change_scene_async.h"
#include "core/links.h"
#include "core/qarv_main_system.h"
#include "engine/base/strings.h"
#include "features/banners/jump.h"

namespace orchard {

// OnStart passes the member itself; since the parameter is taken by value, the move works on a
// copy.
void ScrollSpriteChange::SetSprites(std::vector<SpritePtr> newSprites) {
  sprites = std::move(newSprites);
  if (spritesNo >= std::ssize(sprites)) return;
  targetImage->sprite = sprites[spritesNo];
  targetImage->SetNativeSize();
}

void ScrollSpriteChange::SetTexts(std::vector<std::string> texts) {
  textStrings = std::move(texts);
  ShowText();
}

void ScrollSpriteChange::SpriteChangeButton(int add) {
  if (IsBusy()) return;
  // This must come before BeginChange: without a slide, EndChange runs inside that call and needs
  // the flag to clear `changed`.
  autoChangeStart = true;
  BeginChange(add);
}

void ScrollSpriteChange::Click() {
  // There may be fewer targets than sprites, and a sprite without one ignores the tap.
  if (isBanner && !changed && spritesNo < std::ssize(changeScenes)) BannerClick();
}

void ScrollSpriteChange::OnDrag(const PointerEvent& event) {
  // A press at 200 that has moved to 185 gives 15, which exceeds the default of 10 and brings the
  // next sprite.
  const float leftwards = event.pressPosition.x - event.position.x;
  if (sprites.size() < 2 || IsBusy() || std::abs(leftwards) <= static_cast<float>(changeDiff)) return;
  BeginChange(leftwards > 0 ? 1 : -1);
}

void ScrollSpriteChange::OnUpdate() {
  if (!autoChange || sprites.size() < 2) return;
  if (frame < autoChangeFrame) {
    // The count starts again while a change or a turning drag is under way, so a sprite gets its
    // full time after it. With 300, the turn comes on the 301st idle update.
    frame = IsBusy() ? 0 : frame + 1;
    return;
  }
  frame = 0;
  SpriteChangeButton(1);
}

void ScrollSpriteChange::BeginChange(int add) {
  changed = true;
  if (slideAnimation) {
    animated = true;
    Start(SpriteChangeAnimation(add));
  } else {
    SpriteChange(add);
    EndChange();
  }
}

void ScrollSpriteChange::EndChange() {
  animated = false;
  if (std::exchange(autoChangeStart, false)) changed = false;
}

void ScrollSpriteChange::SpriteChange(int add) {
  const int count = static_cast<int>(sprites.size());
  if (count == 0) return;
  spritesNo += add;
  // Steps past either end wrap round: of 5 sprites, 4 is followed by 0, and 0 is preceded by 4.
  if (spritesNo >= count) spritesNo = 0;
  if (spritesNo < 0) spritesNo = count - 1;

  targetImage->sprite = sprites[spritesNo];
  if (setNativeSize) targetImage->SetNativeSize();
  ShowText();
  if (!showEffect) return;
  Object& effect = Instantiate(*EffectTemplate, *TargetEffectView);
  effect.name = "Effect";
  Start(DestroyEffect(effect));
}

void ScrollSpriteChange::ShowText() {
  if (targetText && spritesNo < std::ssize(textStrings)) targetText->text = textStrings[spritesNo];
}

void ScrollSpriteChange::BannerClick() {
  AudioManager::Instance().PlaySysSEStart("sysse_ok");
  const std::vector<std::string> parts = Split(changeScenes[spritesNo], '/');
  // An address has slashes of its own, so the parts after "link" are joined again.
  if (parts[0] == "link") return QARVMainSystem::OpenURL(Join({parts.begin() + 1, parts.end()}, "/"));
  // An empty part is stored as well: "Event//3,5" clears the jump id and still picks a character.
  if (parts.size() > 1) QARVMainSystem::bannerJumpID = parts[1];
  if (parts.size() > 2) QARVMainSystem::bannerJumpCharaID = JumpCharacter(parts[2]);
  SwitcherOf(Owner()).LoadSceneAsync(parts[0]);
}

Routine<> ScrollSpriteChange::SpriteChangeAnimation(int add) {
  Object& picture = targetImage->Owner();
  // The resting place is read afresh for each slide, so two slides must not overlap, or the second
  // would take a shifted place for home.
  const float home = picture.position.x;
  const int half = std::max(animationframe / 2, 1);
  // Half the width as seen on screen, negative for a step back. A picture 640 wide at scale 0.75
  // has a reach of 240, and 30 frames make 15 steps of 16.
  const int reach = static_cast<int>(picture.ActualSize().x * picture.scale.x) / 2 * (add >= 1 ? 1 : -1);
  const int step = reach / half;
  const auto show = [&](int offset, int opacity) {
    picture.position.x = home + static_cast<float>(offset);
    targetImage->color.a = static_cast<float>(opacity) / static_cast<float>(half);
    return NextFrame();
  };

  for (int i = 0; i < half; ++i) co_await show(-i * step, half - i);
  // The swap and the fall to zero opacity happen before the next frame is shown, so the new sprite
  // is not seen where the old one left.
  SpriteChange(add);
  co_await show(-reach, 0);
  for (int i = 0; i <= half; ++i) co_await show(reach - i * step, i);
  // Integer steps can fall short: a reach of 250 in 15 steps of 16 ends 10 off, and this puts the
  // picture exactly home.
  co_await show(0, half);
  EndChange();
}

Routine<> ScrollSpriteChange::DestroyEffect(Handle<Object> obj) {
  co_await RealSeconds(1);
  Destroy(obj);
}

}  // namespace orchard
