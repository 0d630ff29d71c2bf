// Moves resource files between this device and the authoring server, one transfer at a time.
#pragma once

#include "engine/net/http.h"
#include "engine/text/text.h"

namespace orchard::tools {

class ResourcesUpLoad : public Component {
 public:
  // Shown only while files are moving.
  Handle<Text> filenametext;
  Handle<Text> progress;
  Handle<Text> num;
  // What the last transfer came to, until the next one starts.
  Handle<Text> outcome;
  bool isProcessing = false;

  // Uploads a local file, or every file in a folder.
  void PushPath(const std::string& typed);
  Routine<> PushDataProcessing(std::string filename, std::string data);
  // Goes on after a file that failed.
  Routine<> PushMultiDataProcessing(std::vector<std::string> filenames, std::vector<std::string> dataList);

  // The sync: downloads into the data folder what changed since the last sync that was complete.
  Routine<> Test();

 private:
  class Busy;

  struct Tally {
    size_t done = 0;
    size_t failed = 0;
  };

  Routine<bool> Upload(std::string filename, std::string data);
  Routine<Tally> Download(std::vector<std::string> names);
  Routine<std::optional<std::string>> Transfer(std::string filename, HttpRequest request,
                                               float (HttpTransfer::*share)() const);
  void ShowCount(size_t index, size_t count) const;
  void Tell(const std::string& line) const;
  // What the last request that failed came to.
  void TellFailure() const;
};

}  // namespace orchard::tools
