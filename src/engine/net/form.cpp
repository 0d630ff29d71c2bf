/*
 * Builds the two kinds of POST body as strings in memory. The URL-encoded kind escapes names and
 * values, while the multipart kind copies each part's bytes unchanged.
 */
#include "engine/net/form.h"

#include "engine/base/strings.h"
#include "engine/net/url.h"

namespace orchard {
namespace {

// Keeps a name from ending its quotation or its header line.
std::string HeaderText(std::string text) {
  // A quote becomes %22, a carriage return %0D and a line feed %0A; a percent sign already in the
  // text stays as it is.
  for (const char* forbidden : {"\"", "\r", "\n"}) text = ReplaceAll(text, forbidden, url::Escape(forbidden));
  return text;
}

}  // namespace

std::string HttpForm::Encode() const {
  std::vector<std::string> pairs;
  pairs.reserve(fields.size());
  for (const auto& [name, value] : fields) pairs.push_back(url::Escape(name) + "=" + url::Escape(value));
  return Join(pairs, "&");
}

// The boundary must occur in no part's bytes, as nothing here looks for it.
std::string EncodeMultipart(const std::vector<FormPart>& parts, const std::string& boundary) {
  std::string body;
  for (const FormPart& part : parts) {
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + HeaderText(part.name) + "\"";
    if (!part.fileName.empty()) body += "; filename=\"" + HeaderText(part.fileName) + "\"";
    if (!part.contentType.empty()) body += "\r\nContent-Type: " + HeaderText(part.contentType);
    body += "\r\n\r\n" + part.bytes + "\r\n";
  }
  return body + "--" + boundary + "--\r\n";
}

}  // namespace orchard
