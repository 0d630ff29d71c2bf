#include "tools/prototype/web_test.h"

#include "core/assertions.h"
#include "engine/scene/screens.h"
#include "tools/forms/tool_kit.h"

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
  // The prototype's title is the tools' index, from where the game's own title is one tap away.
  screens::LoadAsync(kIndexScreen);
  isStarted = true;
}

}  // namespace orchard::tools
