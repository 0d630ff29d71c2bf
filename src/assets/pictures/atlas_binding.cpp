// Binding images and buttons to the sprites of the atlases.
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "engine/base/log.h"
#include "engine/toolkit/control.h"
#include "ui/utilities/control_sprites.h"

namespace orchard {
namespace {

// A null atlas gives a null sprite, so callers can search an atlas that is not loaded and go on to
// the next source.
SpritePtr From(const AtlasPtr& atlas, const std::string& name) { return atlas ? atlas->FindSprite(name) : nullptr; }

SpritePtr InitialOrBanner(const std::string& name) {
  const SpritePtr sprite = From(SpriteAtlasManager::spriteAtlas_InitialData, name);
  return sprite ? sprite : MyAssetBundleManager::GetAssetBundleBANNER(name);
}

// Gives null both without a button and for a button with another transition, since only a sprite
// swap uses the swap sprites.
Button* SwappingButton(const Object& object) {
  Button* button = object.Get<Button>();
  return button && button->transition == Control::Transition::kSpriteSwap ? button : nullptr;
}

std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->name : ""; }

}  // namespace

SpritePtr SpriteAtlasManager::FindSprite(const std::string& name) {
  const SpritePtr sprite = From(spriteAtlas, name);
  return sprite ? sprite : InitialOrBanner(name);
}

// The sprite already on the image wins over a filename set beforehand; that filename counts only
// for an image that shows nothing yet.
void SpriteAtlasManager::OnCreate() {
  if (const Image* image = Owner().Get<Image>(); image && image->sprite) filename = image->sprite->name;
  SetSprite();
}

// Runs at creation and again at each enabling, so an image made before its atlas was loaded gets
// its sprite the next time it is shown.
void SpriteAtlasManager::SetSprite() {
  Image* image = Owner().Get<Image>();
  if (!image || filename.empty()) return;
  const SpritePtr sprite = MainSprite();
  if (!sprite) {
    log::Debug("No atlas has the sprite \"{}\" of {}", filename, Owner().Path());
    return;
  }
  image->sprite = sprite;
  // The swap sprites are replaced as a set: a name that is not found leaves null in its place,
  // unlike the main image, which keeps its sprite. Buttons of the ADVBTSpriteAtlas type keep the
  // set they have.
  if (Button* button = SwappingButton(Owner()); button && spriteAtlasType != Type::ADVBTSpriteAtlas) {
    button->sprites = {.highlighted = SwapSprite(highlightedSpriteFileName),
                       .pressed = SwapSprite(pressedSpriteFileName),
                       .disabled = SwapSprite(disabledSpriteFileName)};
  }
  // The image takes the sprite's size here, so a size given by the layout lasts only with
  // setNativeSize off.
  if (setNativeSize) image->SetNativeSize();
}

SpritePtr SpriteAtlasManager::MainSprite() const {
  switch (spriteAtlasType) {
    // With the initial atlas loaded, the search runs through all three sources; without it, only
    // the interface atlas is asked and the banners are not.
    case Type::UISpriteAtlas: return spriteAtlas_InitialData ? FindSprite(filename) : From(spriteAtlas, filename);
    case Type::ADVBTSpriteAtlas: return MyAssetBundleManager::GetAssetBundleADVBT(filename);
    case Type::UISpriteAtlas_InitialData: return spriteAtlas_InitialData ? InitialOrBanner(filename) : nullptr;
  }
  return nullptr;
}

SpritePtr SpriteAtlasManager::SwapSprite(const std::string& name) const {
  return spriteAtlasType == Type::UISpriteAtlas ? FindSprite(name) : From(spriteAtlas, name);
}

// Existing bindings are reused and their type and names overwritten, so a second call adds no
// duplicates. SetSprite is not called here: an existing binding applies its new names when it is
// next enabled.
void GetAllChildrenImageAddSpriteAtlasManager::InitFunc() {
  const BuildScope scope;  // a new binding must not bind before its fields are set
  for (Object* object : Owner().Descendants()) {
    const Image* image = object->Get<Image>();
    // The shown sprite supplies the name to bind, so an image without one is passed over, as are
    // the sprites that IsControlSprite picks out.
    if (!image || !image->sprite || IsControlSprite(image->sprite->name)) continue;

    auto* binding = object->Get<SpriteAtlasManager>();
    if (!binding) binding = &object->Add<SpriteAtlasManager>();
    binding->spriteAtlasType = defaultType;
    binding->filename = image->sprite->name;
    if (const Button* button = SwappingButton(*object)) {
      binding->highlightedSpriteFileName = NameOf(button->sprites.highlighted);
      binding->pressedSpriteFileName = NameOf(button->sprites.pressed);
      binding->disabledSpriteFileName = NameOf(button->sprites.disabled);
    }
  }
}

}  // namespace orchard
