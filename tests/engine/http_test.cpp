/*
 * Drives the HTTP client against servers running in this process on the loopback address, then
 * checks the URL helpers with no server at all. The handlers send back what reached them, so a
 * response body shows what went over the wire. Most of the HTTP tests block until the answer is
 * in; the progress test instead keeps transfers open and drives them by polling. Downloads go to a
 * scratch folder whose listing shows what was left behind.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <openssl/x509.h>

#include "engine/loopback_server.h"
#include "engine/net/url.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;

// Members are destroyed in reverse order, so the server goes before the routes it serves. The
// optional lets a test stop the server early.
struct Http : testing::Test {
  Http() {
    routes.Post("/echo", [](const Request& request, Response& response) {
      response.body = request.get_header_value("X-Token") + "|" + request.body;
    });
    routes.Post("/upload", [](const Request& request, Response& response) {
      const auto file = request.get_file_value("file");
      // The second part, dirname, is read like a file, by its field name; its content closes the
      // line.
      response.body = file.filename + "|" + file.content_type + "|" + file.content + "|" +
                      request.get_file_value("dirname").content;
    });
    routes.Get("/path/.*", [](const Request& request, Response& response) { response.body = request.target; });
    routes.Get("/endless", [](const Request&, Response& response) {
      // At ten bytes every 5 ms the promised million would take over eight minutes, so a test
      // always meets this transfer unfinished.
      response.set_content_provider(1'000'000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return sink.write("0123456789", 10);
      });
    });
    server.emplace(routes);
  }

  httplib::Server routes;
  std::optional<LoopbackServer> server;
  const ScratchFolder scratch;
};

TEST_F(Http, AFormKeepsOrderAndRepeatsAndAHeaderStaysOneLine) {
  const HttpForm form{{"b", "x &あ"}, {"a", 1}, {"a", 1}};
  // The line break inside the value is dropped, which joins "t" and "Evil: 1" into one value
  // instead of starting a second header.
  const auto request = HttpRequest::PostForm(server->Url("/echo"), form).WithHeader("X-Token", "t\r\nEvil: 1");
  EXPECT_EQ(http::SendBlocking(request).body, "tEvil: 1|b=x%20%26%E3%81%82&a=1&a=1");
}

TEST_F(Http, UploadsParts) {
  // A part is given as field name, content, file name and content type. The quote in the file name
  // travels as %22, while the line break in the content arrives unchanged.
  const auto request = HttpRequest::PostMultipart(server->Url("/upload"),
                                                  {{"file", "{\r\n}", "a\".json", "scenario/json"}, {"dirname", "d"}});
  EXPECT_EQ(http::SendBlocking(request).body, "a%22.json|scenario/json|{\r\n}|d");
}

TEST_F(Http, SendsThePathAsGiven) {
  // The handler returns the raw target: the double slash and the ".." are not folded, and only the
  // space is escaped.
  EXPECT_EQ(http::SendBlocking(HttpRequest::Get(server->Url("/path//a/../b c"))).body, "/path//a/../b%20c");
}

TEST_F(Http, OnlyASuccessReplacesADownloadedFile) {
  // The name holds a plus, a space and "%41" so that the file URL below finds it only if the path
  // is taken literally; decoding would look for "A".
  const std::string file = scratch.Path() + "/a+b %41";
  EXPECT_TRUE(http::SendBlocking(HttpRequest::Download(server->Url("/path/x"), file)).Ok());
  EXPECT_EQ(http::SendBlocking(HttpRequest::Download(server->Url("/missing"), file)).status, 404);
  EXPECT_EQ(http::SendBlocking(HttpRequest::Get("file://" + file)).body, "/path/x");
  // One entry means the failed download left no partial file beside the good one.
  EXPECT_THAT(files::List(scratch.Path()), ElementsAre(file));
}

TEST_F(Http, ADownloadThatCannotBeWrittenSaysSo) {
  const std::string file = scratch.Path() + "/file";
  EXPECT_FALSE(http::SendBlocking(HttpRequest::Download(server->Url("/path/x"), file)).unstored);
  // The first download made a plain file, so a path below it cannot be created.
  const HttpResponse response = http::SendBlocking(HttpRequest::Download(server->Url("/path/x"), file + "/inside"));
  EXPECT_FALSE(response.Ok());
  EXPECT_TRUE(response.unstored);
}

TEST_F(Http, ReportsProgressAndAborts) {
  HttpTransfer transfer = http::Send(HttpRequest::Download(server->Url("/endless"), scratch.Path() + "/file"));
  // Held in an optional so that the handle can be destroyed in mid-transfer.
  std::optional dropped = http::Send(HttpRequest::Get(server->Url("/endless")));
  for (; transfer.Progress() == 0; http::Poll()) http::WaitForActivity(10);
  EXPECT_LT(transfer.Progress(), 1);
  EXPECT_EQ(http::Pending(), 2);
  transfer.Abort();
  // Dropping the handle ends its request just as Abort does: the pending count falls from two to
  // zero.
  dropped.reset();
  EXPECT_TRUE(transfer.Done() && transfer.Response().IsNetworkError());
  EXPECT_EQ(http::Pending(), 0);
  EXPECT_THAT(files::List(scratch.Path()), ElementsAre());
}

TEST_F(Http, WhatCannotBeReachedIsANetworkError) {
  // The address is taken while the server runs; after the reset nothing listens there.
  const std::string stopped = server->Url("/echo");
  server.reset();
  for (const std::string& url : {stopped, "file://" + scratch.Path() + "/none", std::string("ftp://127.0.0.1/"), {}}) {
    EXPECT_TRUE(http::SendBlocking(HttpRequest::Get(url)).IsNetworkError()) << url;
  }
}

TEST(Https, AnUntrustedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, so the certificate is self-signed. It is valid from an
  // hour ago to an hour ahead, which rules out its dates as the cause. Signing comes last because
  // the signature covers the fields set before it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer routes(certificate.get(), key.get());
  const LoopbackServer server(routes);

  const HttpResponse response = http::SendBlocking(HttpRequest::Get(server.Url("/", "https")));
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

TEST(Url, OnlyWebAddressesMayBeOpened) {
  EXPECT_TRUE(url::MayOpen("HTTPS://example.org/a b"));
  for (const char* address : {"", "file:///etc/x", "javascript:x", "-https://x", "http://", "http:///x"}) {
    EXPECT_FALSE(url::MayOpen(address)) << address;
  }
  // Bytes that may not stand in an address are escaped, é as its two UTF-8 bytes, but the existing
  // %41 and the query's own signs stay, so nothing is escaped twice.
  EXPECT_EQ(url::EscapeAddress("http://x/é \n?a=%41&b"), "http://x/%C3%A9%20%0A?a=%41&b");
  // Only a percent sign with two hex digits is decoded; "%zz" and the cut-off "%4" stay as they
  // are.
  EXPECT_EQ(url::Unescape("%E3%81%82%zz%4"), "あ%zz%4");
}

}  // namespace
}  // namespace orchard
