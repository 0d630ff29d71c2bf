/*
 * Each request blocks its thread, and a successful body is passed through `SanitizeUtf8` before it
 * is returned.
 */
#include "ui/utilities/get_text.h"

#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/net/http.h"

namespace orchard::GetText {

std::optional<std::string> TextFromWebRequest(const std::string& url) {
  const HttpResponse response = http::SendBlocking(HttpRequest::Get(url));
  if (!response.Ok()) return std::nullopt;
  return SanitizeUtf8(response.body);
}

std::optional<std::string> TextFromWebRequestAutoExtention(const std::string& url) {
  auto text = TextFromWebRequest(url);
  // With an extension the first answer stands, even an absent one. Otherwise ".csv" is requested
  // only after ".txt" has failed.
  if (!FileExtension(url).empty()) return text;
  text = TextFromWebRequest(url + ".txt");
  return text ? text : TextFromWebRequest(url + ".csv");
}

}  // namespace orchard::GetText
