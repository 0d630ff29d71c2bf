// Feeds the answer dispatch a sequence of server answers, one a line: the endpoint, a space, the body. A "!" before the
// endpoint makes the answer a refusal. Each input starts without the answers that the effects read, so that later lines
// meet what earlier ones kept.
#include "core/answers.h"
#include "core/request/endpoints.h"
#include "engine/base/strings.h"
#include "fuzz/fuzz_home.h"

namespace orchard {
namespace {

constexpr int kRefused = 500;

void ForgetAnswers() {
  using namespace QARVMainSystem;
  userStatus.reset();
  statusCurrentGet.reset();
  characterGet.reset();
  storeItemGet.reset();
  loginBonusGet.reset();
  storyStatus.reset();
  eventStatus.reset();
}

void Answer(std::string_view line) {
  const bool refused = line.starts_with('!');
  if (refused) line.remove_prefix(1);
  const size_t space = line.find(' ');
  const std::string url(line.substr(0, space));
  const HttpResponse response{.status = refused ? kRefused : 200,
                              .body = std::string(space == std::string_view::npos ? "" : line.substr(space + 1))};
  MyWebRequest::CheckRequestErrorAndSwitchAPIFunc(response, url);
}

}  // namespace
}  // namespace orchard

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orchard;
  PrepareFuzzing();
  ForgetAnswers();
  for (const std::string& line : SplitLines(std::string(BytesOf(data, size)))) Answer(line);
  return 0;
}
