// The prototype's one holder of its client and its user.
#pragma once

#include "tools/prototype/json_request_controller.h"

namespace orchard::tools {

class WebTest : public Component {
 public:
  static WebTest& Instance();

  static inline Handle<JsonRequestController> jrc;
  static inline int userId = 0;
  static inline std::string userName;

  // It has left the screen "WebTest" for "Title", or was never on it.
  bool isStarted = false;

 private:
  static inline Handle<WebTest> mInstance;

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace orchard::tools
