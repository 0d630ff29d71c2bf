// The prototype's client: it posts JSON and holds the last answer.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/storage/record_fields.h"

namespace orchard::tools {

class JsonRequestController : public Component {
 public:
  struct Apiret {
    int returnCode = 0;
    int errorMessage = 0;
    int errorDetail = 0;
    // The command's own answer, itself JSON.
    MaybeText data;
    ORCHARD_RECORD(returnCode, errorMessage, errorDetail, data)
  };
  using Transform = std::function<std::optional<std::string>(std::string_view)>;

  bool isConecting = false;
  // Absent while a request runs, and after one that did not bring status 200 and a record.
  std::optional<Apiret> recievedData;
  // Why the last request brought no record; empty after one that did.
  std::string failure;
  // Requests travel in the clear; these are for a command that has to cipher its own text.
  Transform encryptor;
  Transform decryptor;

  void StartConnection(std::string command, std::string jsonString);
  bool isConnecting() const { return isConecting; }
  // Absent while a request runs. When no answer is held, it also loads "Error".
  std::optional<std::string> getRecievedJson() const;
  void deleteRecieveData() { recievedData.reset(); }

 private:
  void OnStart() override;
  Routine<> Connect(std::string command, std::string jsonString);
};

}  // namespace orchard::tools
