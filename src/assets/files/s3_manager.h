// The persistent place for a cloud-storage client. The game uploads nothing, so it holds none.
#pragma once

#include "core/persistent_service.h"

namespace orchard {

class S3Manager : public Component {
 public:
  static S3Manager& Instance() { return PersistentService(mInstance, "S3Manager"); }

 private:
  static inline Handle<S3Manager> mInstance;
};

}  // namespace orchard
