// What the `Instance` accessor of every persistent service does.
#pragma once

#include "core/assertions.h"
#include "engine/scene/object.h"

namespace orchard {

// Creates the service, on a persistent object of that name, unless `instance` holds it already.
template <typename Service>
Service& PersistentService(Handle<Service>& instance, const char* name) {
  if (!instance) {
    const BuildScope scope;  // its hooks may ask for the instance
    instance = CreatePersistent(name).Add<Service>();
  }
  Assert::NonNull(instance);
  return *instance;
}

}  // namespace orchard
