#include "tools/prototype/json_request_controller.h"

#include <fmt/format.h>

#include "core/language.h"
#include "core/settings.h"
#include "engine/base/cipher.h"
#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/net/http.h"
#include "engine/scene/screens.h"
#include "engine/storage/record.h"
#include "tools/authoring/authoring_server.h"
#include "tools/forms/request_line.h"

namespace orchard::tools {
namespace {

constexpr Caption kNoRecord{"{} の応答は読み取れる記録ではありませんでした。", "{} answered with no record.",
                            "{} hat ohne lesbaren Datensatz geantwortet.", "{} a répondu sans enregistrement lisible."};

}  // namespace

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
  const std::string url = settings.prototypeServerURL + command;
  failure.clear();
  request_line::Began(command);
  const HttpTransfer transfer = http::Send(HttpRequest::PostBody(url, jsonString, "application/json"));
  co_await transfer;
  const HttpResponse& response = transfer.Response();
  if (response.status == 200) recievedData = ReadRecord<Apiret>(response.body);
  if (response.status != 200) {
    failure = authoring::Describe(authoring::FailureOf(response, url));
  } else if (!recievedData) {
    failure = fmt::format(fmt::runtime(kNoRecord.Now()), url);
  }
  if (failure.empty()) co_return request_line::Answered(command);
  log::Warning("The prototype's request to {} failed: {}", url,
               response.IsNetworkError() ? response.error : std::to_string(response.status));
}

std::optional<std::string> JsonRequestController::getRecievedJson() const {
  if (isConecting) return std::nullopt;
  if (recievedData) return recievedData->data;
  screens::Load("Error");
  return std::nullopt;
}

}  // namespace orchard::tools
