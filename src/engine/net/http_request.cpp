/*
 * Fills in request descriptions; nothing is sent until one is passed to Send. The POST helpers all
 * end in PostBody, which starts from Get and adds the content type and the body.
 */
#include "engine/base/random.h"
#include "engine/net/http.h"

namespace orchard {

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

HttpRequest HttpRequest::Download(std::string url, std::string file) {
  HttpRequest request = Get(std::move(url));
  request.downloadFile = std::move(file);
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpForm& form) {
  return PostBody(std::move(url), form.Encode(), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::PostMultipart(std::string url, const std::vector<FormPart>& parts) {
  // Drawn once, because the header must name the very boundary that separates the parts.
  const std::string boundary = random::Guid();
  return PostBody(std::move(url), EncodeMultipart(parts, boundary), "multipart/form-data; boundary=" + boundary);
}

HttpRequest HttpRequest::PostBody(std::string url, std::string body, std::string contentType) {
  HttpRequest request = Get(std::move(url)).WithHeader("Content-Type", std::move(contentType));
  // The method stays empty: having a body, even one of zero bytes, makes the request a POST.
  request.body = std::move(body);
  return request;
}

// Works on a copy, and a repeated name adds a second header.
HttpRequest HttpRequest::WithHeader(std::string name, std::string value) const {
  HttpRequest request = *this;
  request.headers.emplace_back(std::move(name), std::move(value));
  return request;
}

}  // namespace orchard
