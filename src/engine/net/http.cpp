/*
 * Runs HTTP transfers on one shared curl multi handle. A new State either reads a local file and
 * finishes inside its constructor, or registers an easy handle that Poll drives. Curl then passes
 * incoming bytes to Receive, and Poll hands each finished transfer to Complete, which ends in
 * Finish. A non-null handle_ means that the transfer is under way, and pendingTransfers counts
 * those. The globals are shared without a lock, so the calls belong on one thread.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace orchard {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr long kLargestBuffer = 512L * 1024;

int pendingTransfers = 0;
HttpLimits limits;
// The system's authorities and the added ones, as one bundle; empty when none are added.
std::shared_ptr<const std::string> authorities;

// A bundle given to curl as a blob takes the place of its default file, so the system's
// authorities are copied in front of the added ones. The first readable system bundle wins.
std::shared_ptr<const std::string> ReadAuthorities() {
  if (limits.authorityFiles.empty()) return nullptr;
  std::string bundle;
  CURL* probe = curl_easy_init();
  const char* systemBundle = nullptr;
  curl_easy_getinfo(probe, CURLINFO_CAINFO, &systemBundle);
  for (const char* path : {systemBundle, "/etc/ssl/certs/ca-certificates.crt"}) {
    if (const auto bytes = path ? files::Read(path) : std::nullopt) {
      bundle += *bytes;
      break;
    }
  }
  curl_easy_cleanup(probe);
  for (const std::string& file : limits.authorityFiles) {
    if (const auto bytes = files::Read(file)) {
      // The line break keeps a bundle that lacks a final one from running into the next
      // certificate's first line.
      bundle += "\n" + *bytes;
    } else {
      log::Warning("The authorities in \"{}\" cannot be read", file);
    }
  }
  return std::make_shared<const std::string>(std::move(bundle));
}

// Never released: transfers held by other statics may end after this file's would have.
CURLM* Client() {
  static CURLM* const client = curl_multi_init();
  return client;
}

std::string HeaderLine(const FormField& header) {
  // Curl drops a header written as "Name:" with nothing after it; "Name;" makes it send the header
  // with an empty value.
  std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
  std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
  return line;
}

}  // namespace

class HttpTransfer::State {
 public:
  explicit State(HttpRequest request) : request_(std::move(request)) {
    // Opened first, because a local file is received within this constructor.
    if (!request_.downloadFile.empty()) file_.emplace(request_.downloadFile);
    if (request_.url.starts_with(kFileScheme)) {
      ReadLocalFile();
    } else {
      Start();
    }
  }
  // Curl holds this object's address, so it must stay in place; moving an HttpTransfer moves just
  // the pointer to it.
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { Release(); }

  bool Done() const { return !handle_; }
  int64_t Received() const { return received_; }
  const HttpResponse& Response() const { return response_; }

  float Progress() const {
    if (Done()) return 1;
    curl_off_t total = 0;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Curl reports -1 for an unknown length, so one test covers both that and an empty answer.
    return total > 0 ? std::min(static_cast<float>(received_) / static_cast<float>(total), 1.0f) : 0;
  }

  float UploadProgress() const {
    if (Done() || !request_.body || request_.body->empty()) return 1;
    curl_off_t sent = 0;
    curl_easy_getinfo(handle_, CURLINFO_SIZE_UPLOAD_T, &sent);
    return static_cast<float>(sent) / static_cast<float>(request_.body->size());
  }

  // Reads what it needs from the handle before Finish releases it.
  void Complete(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK) return Finish(static_cast<int>(status), "");
    response_.untrusted = code == CURLE_PEER_FAILED_VERIFICATION;
    long headerBytes = 0;
    curl_off_t bodyBytes = 0;
    curl_easy_getinfo(handle_, CURLINFO_REQUEST_SIZE, &headerBytes);
    curl_easy_getinfo(handle_, CURLINFO_SIZE_UPLOAD_T, &bodyBytes);
    const auto body = static_cast<curl_off_t>(request_.body ? request_.body->size() : 0);
    // With a body of 1000 bytes, 999 sent ones do not count as delivered unless a status has
    // arrived.
    response_.delivered = status > 0 || (headerBytes > 0 && bodyBytes >= body);
    // The status is 0 even if the server had sent one, and curl's own detail is preferred to the
    // general text for the code.
    Finish(0, detail_[0] ? detail_ : curl_easy_strerror(code));
  }

  // The single end of every transfer. A download is committed only after a good status, so the
  // body of a 404 never becomes the file.
  void Finish(int status, std::string error) {
    Release();
    response_.status = status;
    response_.error = std::move(error);
    if (file_ && response_.Ok() && !file_->Commit()) {
      response_.error = "The download cannot be stored";
      response_.unstored = true;
      response_.storeError = files::LastError();
    }
    // Half an answer is dropped here, while the body of an HTTP error such as 404 is kept for the
    // caller.
    if (response_.IsNetworkError()) response_.body.clear();
    file_.reset();
  }

 private:
  void ReadLocalFile() {
    const auto bytes = files::Read(request_.url.substr(kFileScheme.size()));
    // A download file that refuses the bytes ends here too; `unstored` tells the two cases apart.
    if (!bytes || !Receive(*bytes)) return Finish(0, "The file cannot be read");
    Finish(200, "");
  }

  void Start() {
    CURLM* const client = Client();
    handle_ = curl_easy_init();
    Set(CURLOPT_PRIVATE, this);
    // Curl copies string options such as this one, so the temporary may go at once. The error
    // buffer, the header list and the POST body are not copied and must outlive the handle.
    Set(CURLOPT_URL, url::EscapeAddress(request_.url).c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_BUFFERSIZE, kLargestBuffer);
    Set(CURLOPT_ERRORBUFFER, detail_);
    Set(CURLOPT_WRITEFUNCTION, &State::OnBytes);
    Set(CURLOPT_WRITEDATA, this);
    // A redirect would hand the headers, and so the user's token, to another host.
    Set(CURLOPT_FOLLOWLOCATION, request_.headers.empty() ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, 10L);
    Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
    // With the next option: less than one byte a second throughout silentSeconds ends the
    // transfer.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.silentSeconds));
    authorities_ = authorities;
    if (authorities_) {
      curl_blob blob{
          .data = const_cast<char*>(authorities_->data()), .len = authorities_->size(), .flags = CURL_BLOB_NOCOPY};
      Set(CURLOPT_CAINFO_BLOB, &blob);
    }
    // Removes the header with which curl would ask leave to send a larger body and then wait for
    // the server's reply.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& header : request_.headers) headers_ = curl_slist_append(headers_, HeaderLine(header).c_str());
    Set(CURLOPT_HTTPHEADER, headers_);
    // A POST or PUT without a body still says that it is empty, as servers may refuse one with no length.
    const bool takesBody = request_.method == "POST" || request_.method == "PUT";
    if (request_.body || takesBody) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body ? request_.body->size() : 0));
      // Curl reads the body in place, so request_.body must not change until Release. A null
      // pointer would make curl ask its read callback for the bytes, hence the empty string.
      Set(CURLOPT_POSTFIELDS, request_.body ? request_.body->data() : "");
    }
    // This changes just the verb, so a PUT travels as a POST under another name. HEAD also needs
    // the next option, or curl would wait for a body that never comes.
    if (!request_.method.empty()) Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    if (request_.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    // Nothing is sent yet; the next Poll or Flush starts the transfer.
    curl_multi_add_handle(client, handle_);
    ++pendingTransfers;
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); }

  // Returning anything but the given count makes curl end the transfer with a write error. The
  // skipped argument is the item size, which is always 1.
  static size_t OnBytes(char* bytes, size_t, size_t count, void* state) {
    return static_cast<State*>(state)->Receive({bytes, count}) ? count : 0;
  }

  bool Receive(std::string_view bytes) {
    received_ += static_cast<int64_t>(bytes.size());
    if (!file_) {
      response_.body += bytes;
      return true;
    }
    response_.unstored = !file_->Append(bytes);
    if (response_.unstored) response_.storeError = files::LastError();
    return !response_.unstored;
  }

  // Does nothing the second time, so the destructor may follow Finish. The handle leaves the multi
  // handle before its cleanup, and the header list goes last because the handle refers to it.
  void Release() {
    if (!handle_) return;
    curl_multi_remove_handle(Client(), handle_);
    curl_easy_cleanup(std::exchange(handle_, nullptr));
    curl_slist_free_all(headers_);
    --pendingTransfers;
  }

  HttpRequest request_;
  HttpResponse response_;
  std::optional<files::StagedFile> file_;
  int64_t received_ = 0;
  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  // Outlives the handle that reads it, even when the settings change.
  std::shared_ptr<const std::string> authorities_;
  char detail_[CURL_ERROR_SIZE] = {};
};

HttpTransfer::HttpTransfer(HttpRequest request) : state_(std::make_unique<State>(std::move(request))) {}
// A moved-from transfer has no state: it may be destroyed or assigned to, but its other methods
// must not be called.
HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Done() const { return state_->Done(); }
float HttpTransfer::Progress() const { return state_->Progress(); }
float HttpTransfer::UploadProgress() const { return state_->UploadProgress(); }
int64_t HttpTransfer::DownloadedBytes() const { return state_->Received(); }
const HttpResponse& HttpTransfer::Response() const { return state_->Response(); }

void HttpTransfer::Abort() {
  // A finished transfer keeps its response.
  if (!Done()) state_->Finish(0, "Aborted");
}

namespace http {

void Configure(HttpLimits wanted) {
  // The limits are stored first, because ReadAuthorities takes its file list from them.
  limits = std::move(wanted);
  authorities = ReadAuthorities();
}

HttpTransfer Send(HttpRequest request) { return HttpTransfer(std::move(request)); }

HttpResponse SendBlocking(HttpRequest request) {
  const HttpTransfer transfer = Send(std::move(request));
  // Each Poll moves all transfers, so others may finish during this wait as well. A local file is
  // done before the loop and never sleeps.
  for (Poll(); !transfer.Done(); Poll()) WaitForActivity(100);
  return transfer.Response();
}

void Poll() {
  if (pendingTransfers == 0) return;
  int count = 0;
  curl_multi_perform(Client(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Client(), &count)) {
    HttpTransfer::State* state = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
    // Complete removes the handle, after which `message` is no longer valid, so the result goes in
    // by value.
    state->Complete(message->data.result);
  }
}

void Flush() {
  if (pendingTransfers == 0) return;
  int count = 0;
  // Bytes of an answer may arrive during this call, but completion messages stay queued in curl
  // until Poll reads them.
  curl_multi_perform(Client(), &count);
}

int Pending() { return pendingTransfers; }

void WaitForActivity(int milliseconds) {
  // Without the check, curl would sleep the full time even with no transfers.
  if (pendingTransfers > 0) curl_multi_poll(Client(), nullptr, 0, milliseconds, nullptr);
}

}  // namespace http
}  // namespace orchard
