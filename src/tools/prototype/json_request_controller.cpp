#include "tools/prototype/json_request_controller.h"

#include "core/settings.h"
#include "engine/base/cipher.h"
#include "engine/base/scoped_flag.h"
#include "engine/net/http.h"
#include "engine/scene/screens.h"
#include "engine/storage/record.h"

namespace orchard::tools {

void JsonRequestController::OnStart() {
  MakePersistent(Owner());
  const std::string key = settings.prototypeCipherKey;
  encryptor = [key](std::string_view plain) {
    return cipher::EncryptAes128Cbc(plain, key, key, cipher::Padding::kZeros);
  };
  decryptor = [key](std::string_view ciphered) { return cipher::DecryptAes128Cbc(ciphered, key, key); };
}

void JsonRequestController::StartConnection(std::string command, std::string jsonString) {
  Start(Connect(std::move(command), std::move(jsonString)));
}

Routine<> JsonRequestController::Connect(std::string command, std::string jsonString) {
  deleteRecieveData();
  const ScopedFlag connecting(isConecting);
  const HttpTransfer transfer =
      http::Send(HttpRequest::PostBody(settings.prototypeServerURL + command, jsonString, "application/json"));
  co_await transfer;
  if (transfer.Response().status == 200) recievedData = ReadRecord<Apiret>(transfer.Response().body);
}

std::optional<std::string> JsonRequestController::getRecievedJson() const {
  if (isConecting) return std::nullopt;
  if (recievedData) return recievedData->data;
  screens::Load("Error");
  return std::nullopt;
}

}  // namespace orchard::tools
