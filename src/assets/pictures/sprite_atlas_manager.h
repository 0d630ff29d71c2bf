// The atlases of the player's language, and the component that binds an image to a sprite in them by name.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/storage/atlas.h"

namespace orchard {

class SpriteAtlasManager : public Component {
 public:
  enum class Type { UISpriteAtlas, ADVBTSpriteAtlas, UISpriteAtlas_InitialData };

  static inline AtlasPtr spriteAtlas;              // the interface atlas; none before the second loading pass
  static inline AtlasPtr spriteAtlas_InitialData;  // all that the first screens need
  static inline std::map<std::string, AtlasPtr> spriteAtlasDic;  // the scenario-button atlases
  static inline bool isDone = true;
  static inline int processingCount = 0;
  static const std::array<const char*, 13> files;

  static void SpriteAtlasCache_InitialData();
  static Routine<> SpriteAtlasCache();
  static Routine<> ADVBTSpriteAtlasCache();          // from the cache, or else as shipped
  static Routine<> ADVBTSpriteAtlasCache_Initial();  // as shipped
  static void CacheClear();

  // From the interface atlas, the initial atlas or the banner bundles, in this order; null when none has it.
  static SpritePtr FindSprite(const std::string& name);

  // Binds the object's image, and the swap sprites of its button. An image keeps its sprite when none is found.
  void SetSprite();

  Type spriteAtlasType = Type::UISpriteAtlas;
  std::string filename;  // replaced at creation by the name of the sprite that the image shows, if it shows one
  std::string highlightedSpriteFileName;
  std::string pressedSpriteFileName;
  std::string disabledSpriteFileName;
  bool setNativeSize = true;

 protected:
  void OnCreate() override;
  void OnEnable() override { SetSprite(); }

 private:
  SpritePtr MainSprite() const;
  SpritePtr SwapSprite(const std::string& name) const;
};

// Marks an object whose images are bound to atlases.
class SpriteAtlasContainer : public Component {};

class GetAllChildrenImageAddSpriteAtlasManager : public Component {
 public:
  // Gives every image below the object a binding that names the sprite which it shows.
  void InitFunc();

  SpriteAtlasManager::Type defaultType = SpriteAtlasManager::Type::UISpriteAtlas;
};

}  // namespace orchard
