#include "tools/resources/resources_up_load.h"

#include "core/language.h"
#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"
#include "tools/authoring/authoring_server.h"
#include "tools/forms/request_line.h"
#include "tools/resources/synced_files.h"

namespace orchard::tools {
namespace {

constexpr Caption kUploaded{"送信", "Uploaded", "Hochgeladen", "Envoyés"};
constexpr Caption kFetched{"取得", "Fetched", "Geholt", "Récupérés"};
constexpr Caption kSkipped{"スキップ", "Skipped", "Übersprungen", "Ignorés"};
constexpr Caption kFailed{"失敗", "Failed", "Fehlgeschlagen", "Échecs"};
constexpr Caption kUnreadable{
    "{} を読み込めないため、何も送信していません。", "{} cannot be read, so nothing was uploaded.",
    "{} ist nicht lesbar, daher wurde nichts hochgeladen.", "{} est illisible, rien n’a donc été envoyé."};
constexpr Caption kUpToDate{"前回の同期から変更はありません", "Nothing changed since the last sync",
                            "Seit dem letzten Abgleich hat sich nichts geändert",
                            "Rien n’a changé depuis la dernière synchronisation"};
constexpr Caption kNoPath{
    "パスが空のため、何も送信していません。ファイルかフォルダのパスを入力してください。",
    "No path was typed, so nothing was uploaded. Type the path of a file or a folder.",
    "Es wurde kein Pfad eingegeben, daher wurde nichts hochgeladen. Gib den Pfad einer Datei oder "
    "eines Ordners ein.",
    "Aucun chemin n’a été saisi, rien n’a donc été envoyé. Saisissez le chemin d’un fichier ou "
    "d’un dossier."};
constexpr Caption kEmptyFolder{"{} にはファイルがないため、何も送信していません。",
                               "{} holds no file, so nothing was uploaded.",
                               "{} enthält keine Datei, daher wurde nichts hochgeladen.",
                               "{} ne contient aucun fichier, rien n’a donc été envoyé."};
constexpr Caption kUnreachable{"制作用サーバーに接続できませんでした。", "The authoring server could not be reached.",
                               "Der Autorenserver war nicht erreichbar.", "Le serveur d’écriture est injoignable."};
constexpr Caption kNoList{
    "サーバーからファイルの情報を受け取れませんでした", "The server did not say which files it holds",
    "Der Server hat nicht mitgeteilt, welche Dateien er hat", "Le serveur n’a pas indiqué quels fichiers il contient"};

std::string Count(const Caption& caption, size_t count) { return caption.Now() + " " + std::to_string(count); }

}  // namespace

// Holds the busy flag and shows the emptied labels, until the operation ends in whatever way.
class ResourcesUpLoad::Busy {
 public:
  explicit Busy(ResourcesUpLoad& owner)
      : labels_{owner.filenametext, owner.progress, owner.num}, flag_(owner.isProcessing) {
    if (owner.outcome) owner.outcome->Owner().SetActive(false);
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

void ResourcesUpLoad::PushPath(const std::string& typed) {
  const std::string path = Trim(typed);
  if (path.empty()) return Tell(kNoPath.Now());
  const bool folder = files::FolderExists(path);
  std::vector<std::string> names;
  std::vector<std::string> contents;
  for (const std::string& file : folder ? files::List(path) : std::vector{path}) {
    auto bytes = files::Read(file);
    if (!bytes) {
      Tell(fmt::format(fmt::runtime(kUnreadable.Now()), file));
      return log::Warning("\"{}\" cannot be read, so nothing is uploaded", file);
    }
    names.push_back(FileName(file));
    contents.push_back(std::move(*bytes));
  }
  if (names.empty()) return Tell(fmt::format(fmt::runtime(kEmptyFolder.Now()), path));
  Start(folder ? PushMultiDataProcessing(std::move(names), std::move(contents))
               : PushDataProcessing(names[0], std::move(contents[0])));
}

Routine<> ResourcesUpLoad::PushDataProcessing(std::string filename, std::string data) {
  if (isProcessing) co_return;
  const Busy busy(*this);
  const bool sent = co_await Upload(std::move(filename), std::move(data));
  Tell(Count(kUploaded, sent ? 1 : 0) + " · " + Count(kFailed, sent ? 0 : 1));
}

Routine<> ResourcesUpLoad::PushMultiDataProcessing(std::vector<std::string> filenames,
                                                   std::vector<std::string> dataList) {
  if (isProcessing) co_return;
  const Busy busy(*this);
  Tally tally;
  for (size_t i = 0; i < dataList.size(); ++i) {
    ShowCount(i, dataList.size());
    ++(co_await Upload(filenames.at(i), std::move(dataList[i])) ? tally.done : tally.failed);
  }
  Tell(Count(kUploaded, tally.done) + " · " + Count(kFailed, tally.failed));
}

Routine<bool> ResourcesUpLoad::Upload(std::string filename, std::string data) {
  const std::vector<FormPart> parts{{"file", std::move(data), filename, "file"}, {"filename", filename}};
  const auto answer =
      co_await Transfer(filename, authoring::PostParts("UpLoadFile", parts), &HttpTransfer::UploadProgress);
  co_return answer.has_value();
}

Routine<> ResourcesUpLoad::Test() {
  if (isProcessing) co_return;
  const Busy busy(*this);
  const auto stamp = co_await authoring::Ask(authoring::Get("GetResourcesCreateTime"));
  if (!stamp) co_return TellFailure();
  if (synced::HasStamp(*stamp)) co_return Tell(kUpToDate.Now());
  const auto namesAnswer = co_await authoring::Ask(authoring::Get("GetResourcesFileName"));
  const auto datesAnswer = co_await authoring::Ask(authoring::Get("GetResourcesDate"));
  if (!namesAnswer || !datesAnswer) co_return TellFailure();
  const auto names = ReadRecord<std::vector<std::string>>(*namesAnswer);
  const auto dates = Json::Parse(*datesAnswer);
  if (!names || !dates || !dates->IsObject()) {
    Tell(kNoList.Now());
    co_return log::Warning("The server did not tell its resources");
  }
  const std::vector<std::string> changed = synced::ChangedNames(*names, *dates);
  const Tally tally = co_await Download(changed);
  if (tally.failed == 0) synced::StoreStamps(*stamp, *datesAnswer);
  Tell(Count(kFetched, tally.done) + " · " + Count(kSkipped, names->size() - changed.size()) + " · " +
       Count(kFailed, tally.failed));
}

Routine<ResourcesUpLoad::Tally> ResourcesUpLoad::Download(std::vector<std::string> names) {
  Tally tally;
  for (size_t i = 0; i < names.size(); ++i) {
    ShowCount(i, names.size());
    const auto bytes = co_await Transfer(names[i], authoring::Post("DownloadResources", {{"filename", names[i]}}),
                                         &HttpTransfer::Progress);
    ++(bytes && synced::Store(names[i], *bytes) ? tally.done : tally.failed);
  }
  co_return tally;
}

Routine<authoring::Answer> ResourcesUpLoad::Transfer(std::string filename, HttpRequest request,
                                                     float (HttpTransfer::*share)() const) {
  const std::string url = request.url;
  request_line::Began(filename);
  const HttpTransfer transfer = http::Send(std::move(request));
  filenametext->text = filename;
  for (float highest = 0; !transfer.Done(); co_await NextFrame()) {
    highest = std::max(highest, (transfer.*share)());
    progress->text = fmt::format("{}%", static_cast<int>(highest * 100));
  }
  co_return authoring::AnswerOf(transfer.Response(), url, filename);
}

void ResourcesUpLoad::ShowCount(size_t index, size_t count) const {
  num->text = fmt::format("{} / {}", index + 1, count);
}

void ResourcesUpLoad::TellFailure() const {
  const authoring::Failure& failure = authoring::LastFailure();
  Tell((failure.refused ? "" : kUnreachable.Now() + " ") + authoring::Describe(failure));
}

void ResourcesUpLoad::Tell(const std::string& line) const {
  if (!outcome) return;
  outcome->text = line;
  outcome->Owner().SetActive(true);
}

}  // namespace orchard::tools
