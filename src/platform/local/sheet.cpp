/*
 * Puts answers off with a coroutine on one shared persistent component, so a caller returns before
 * its callback runs.
 */
#include "platform/local/sheet.h"

#include "engine/scene/object.h"

namespace orchard::platform {
namespace {

Routine<> RunNextFrame(std::function<void()> answer) {
  co_await NextFrame();
  answer();
}

}  // namespace

void Later(std::function<void()> answer) {
  static Handle<Component> runner;
  // Made on the first call and reused by later ones.
  if (!runner) runner = CreatePersistent("Platform").Add<Component>();
  runner->Start(RunNextFrame(std::move(answer)));
}

void ShowSheet(Sheet sheet) {
  Later([sheet = std::move(sheet)] { sheetPresenter ? sheetPresenter(sheet) : sheet.finished(false); });
}

}  // namespace orchard::platform
