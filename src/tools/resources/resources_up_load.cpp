#include "tools/resources/resources_up_load.h"

#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"
#include "tools/authoring/authoring_server.h"
#include "tools/resources/synced_files.h"

namespace orchard::tools {

// Holds the busy flag and shows the emptied labels, until the operation ends in whatever way.
class ResourcesUpLoad::Busy {
 public:
  explicit Busy(ResourcesUpLoad& owner)
      : labels_{owner.filenametext, owner.progress, owner.num}, flag_(owner.isProcessing) {
    Show(true);
  }
  ~Busy() { Show(false); }

 private:
  void Show(bool shown) const {
    for (const Handle<Text>& label : labels_) {
      if (!label) continue;
      label->text.clear();
      label->Owner().SetActive(shown);
    }
  }

  std::vector<Handle<Text>> labels_;
  ScopedFlag flag_;
};

void ResourcesUpLoad::PushPath(const std::string& path) {
  const bool folder = files::FolderExists(path);
  std::vector<std::string> names;
  std::vector<std::string> contents;
  for (const std::string& file : folder ? files::List(path) : std::vector{path}) {
    auto bytes = files::Read(file);
    if (!bytes) return log::Warning("\"{}\" cannot be read, so nothing is uploaded", file);
    names.push_back(FileName(file));
    contents.push_back(std::move(*bytes));
  }
  Start(folder ? PushMultiDataProcessing(std::move(names), std::move(contents))
               : PushDataProcessing(names[0], std::move(contents[0])));
}

Routine<> ResourcesUpLoad::PushDataProcessing(std::string filename, std::string data) {
  if (isProcessing) co_return;
  const Busy busy(*this);
  co_await Upload(std::move(filename), std::move(data));
}

Routine<> ResourcesUpLoad::PushMultiDataProcessing(std::vector<std::string> filenames,
                                                   std::vector<std::string> dataList) {
  if (isProcessing) co_return;
  const Busy busy(*this);
  for (size_t i = 0; i < dataList.size(); ++i) {
    ShowCount(i, dataList.size());
    co_await Upload(filenames.at(i), std::move(dataList[i]));
  }
}

Routine<> ResourcesUpLoad::Upload(std::string filename, std::string data) {
  const std::vector<FormPart> parts{{"file", std::move(data), filename, "file"}, {"filename", filename}};
  co_await Transfer(filename, authoring::PostParts("UpLoadFile", parts), &HttpTransfer::UploadProgress);
}

Routine<> ResourcesUpLoad::Test() {
  if (isProcessing) co_return;
  const Busy busy(*this);
  const auto stamp = co_await authoring::Ask(authoring::Get("GetResourcesCreateTime"));
  if (!stamp || synced::HasStamp(*stamp)) co_return;
  const auto namesAnswer = co_await authoring::Ask(authoring::Get("GetResourcesFileName"));
  const auto datesAnswer = co_await authoring::Ask(authoring::Get("GetResourcesDate"));
  const auto names = ReadRecord<std::vector<std::string>>(namesAnswer.value_or(""));
  const auto dates = Json::Parse(datesAnswer.value_or(""));
  if (!names || !dates || !dates->IsObject()) co_return log::Warning("The server did not tell its resources");
  if (co_await Download(synced::ChangedNames(*names, *dates))) synced::StoreStamps(*stamp, *datesAnswer);
}

Routine<bool> ResourcesUpLoad::Download(std::vector<std::string> names) {
  bool complete = true;
  for (size_t i = 0; i < names.size(); ++i) {
    ShowCount(i, names.size());
    const auto bytes = co_await Transfer(names[i], authoring::Post("DownloadResources", {{"filename", names[i]}}),
                                         &HttpTransfer::Progress);
    if (!bytes || !synced::Store(names[i], *bytes)) complete = false;
  }
  co_return complete;
}

Routine<authoring::Answer> ResourcesUpLoad::Transfer(std::string filename, HttpRequest request,
                                                     float (HttpTransfer::*share)() const) {
  const HttpTransfer transfer = http::Send(std::move(request));
  filenametext->text = filename;
  for (float highest = 0; !transfer.Done(); co_await NextFrame()) {
    highest = std::max(highest, (transfer.*share)());
    progress->text = fmt::format("{}%", static_cast<int>(highest * 100));
  }
  co_return authoring::AnswerOf(transfer.Response(), filename);
}

void ResourcesUpLoad::ShowCount(size_t index, size_t count) const {
  num->text = fmt::format("{} / {}", index + 1, count);
}

}  // namespace orchard::tools
