// The file service's fetching of single files, which it may keep under their plain names.
#include <algorithm>
#include <cmath>

#include "assets/files/file_manager.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace orchard {
namespace {

void Keep(const std::string& url, const HttpResponse& response) {
  // LoadFile puts URI before the path of a file that the device already has, so this prefix marks
  // a local read, which must not be written back.
  if (response.Ok() && !url.starts_with(FileSearch::URI)) files::Write(FileSearch::FilePath(url), response.body);
}

int PercentUnderWay(const HttpTransfer& transfer) {
  // Rounded up but held at 99, so 0.995 gives 99: LoadURL reports 100 for a successful fetch only.
  return std::min(static_cast<int>(std::ceil(transfer.Progress() * 100)), 99);
}

}  // namespace

Routine<> FileManager::LoadFile(std::string url, LoadDelegate loadDelegate, bool cache) {
  if (const auto path = FindFile(url)) url = URI + *path;
  const HttpTransfer transfer = http::Send(HttpRequest::Get(url));
  co_await transfer;
  // Called after a failure too, and with the rewritten address when the file was found on the
  // device.
  loadDelegate(url, transfer.Response());
  if (cache) Keep(url, transfer.Response());
}

Routine<> FileManager::LoadURL(std::string url, ProgressDelegate progressDelegate, bool cache) {
  // The delegate is not called at all in this case, so a caller cannot wait for its finished call.
  if (FileExists(url)) co_return;
  const HttpTransfer transfer = http::Send(HttpRequest::Get(url));
  for (; !transfer.Done(); co_await NextFrame()) progressDelegate(url, PercentUnderWay(transfer), false);
  // Kept before the last report, so that a delegate told of the end can already look for the file.
  if (cache) Keep(url, transfer.Response());
  progressDelegate(url, transfer.Response().Ok() ? 100 : PercentUnderWay(transfer), true);
}

void FileManager::RemoveFileCache(std::string_view url) {
  if (const std::string path = FilePath(url); files::Exists(path)) files::Delete(path);  // never a folder
}

}  // namespace orchard
