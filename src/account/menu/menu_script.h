// The menu's entries that are no page: the gem shop, the support mail and clearing the downloads.
#pragma once

#include "engine/scene/component.h"

namespace orchard {

class MenuScript : public Component {
 public:
  static void Shop();
  static void Inquire();
  void ClearCache() { Start(ClearCacheRoutine()); }
  // Empties the folder. What cannot be deleted is logged and left.
  static void Delete(const std::string& targetDirectoryPath, bool isRootDelete);

 private:
  static Routine<> ClearCacheRoutine();
};

}  // namespace orchard
