#include "tools/prototype/web_test.h"

#include "core/assertions.h"
#include "engine/scene/screens.h"

namespace orchard::tools {

WebTest& WebTest::Instance() {
  if (!mInstance) {
    Object& holder = CreatePersistent("WebTest");
    mInstance = holder.Add<WebTest>();
    mInstance->isStarted = true;
    jrc = holder.Add<JsonRequestController>();
  }
  Assert::NonNull(mInstance);
  return *mInstance;
}

void WebTest::OnStart() {
  if (!mInstance) mInstance = this;
  const Handle<JsonRequestController> earlier = std::exchange(jrc, Owner().Get<JsonRequestController>());
  // Every client makes itself persistent, so they would pile up with each visit.
  if (earlier && earlier != jrc && &earlier->Owner() != &mInstance->Owner()) Destroy(earlier->Owner());
}

void WebTest::OnUpdate() {
  if (isStarted || screens::ActiveName() != "WebTest") return;
  screens::LoadAsync("Title");
  isStarted = true;
}

}  // namespace orchard::tools
