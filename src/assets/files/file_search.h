// Where on the device a file of a given name lies: in the data folder, or in a development folder of its kind.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace orchard {

// Every operation takes a name, a path or a URL and uses only its file name. A path is given also when no file is
// there.
class FileSearch {
 public:
  // Turns a local path into an address for the HTTP client.
  static inline const std::string URI = "file://";

  // The file in the data folder or, failing that, in any development folder but "scenarioconvert".
  static std::optional<std::string> FindFile(std::string_view url);
  static bool FileExists(std::string_view url) { return FindFile(url).has_value(); }

  // What the tools' resource sync put into the data folder under that name; a name without an extension is tried with
  // each of `extensions` instead.
  static std::optional<std::string> FindSynced(const std::string& name, std::initializer_list<const char*> extensions);

  // These two know the data folder only. To open what FileExists reported, use FindFile.
  static std::string FilePath(std::string_view url);
  static std::string StreamingAssetsFilePath(std::string_view url);

  static std::string ScenarioFilePath(std::string_view url) { return KindPath("scenario", url); }
  static std::string VoiceFilePath(std::string_view url) { return KindPath("voice", url); }
  static std::string VoiceCSVFilePath(std::string_view url) { return KindPath("voicecsv", url); }
  static std::string CGFilePath(std::string_view url) { return KindPath("cg", url); }
  static std::string BGFilePath(std::string_view url) { return KindPath("bg", url); }
  static std::string CharaFilePath(std::string_view url) { return KindPath("chara", url); }
  static std::string CharaCSVFilePath(std::string_view url) { return KindPath("characsv", url); }
  static std::string CharaImageFilePath(std::string_view url) { return KindPath("charaimage", url); }
  static std::string ImageFilePath(std::string_view url) { return KindPath("image", url); }
  static std::string JsonFilePath(std::string_view url) { return KindPath("json", url); }
  static std::string BGMFilePath(std::string_view url);
  static std::string SeFilePath(std::string_view url) { return KindPath("se", url); }
  static std::string SysSeFilePath(std::string_view url) { return KindPath("sysse", url); }
  static std::string SysVoiceFilePath(std::string_view url) { return KindPath("sysvoice", url); }
  static std::string MovieFilePath(std::string_view url) { return KindPath("movie", url); }
  static std::string FaceCSVFilePath(std::string_view url) { return KindPath("facecsv", url); }
  static std::string ScenarioConvertFilePath(std::string_view url) { return KindPath("scenarioconvert", url); }

  // Where a file would lie among the shipped ones, or in the development folder of its kind beside those.
  static std::string FileStreamingAssetsPath(std::string_view url);
  static std::string ScenarioFileStreamingAssetsPath(std::string_view url) { return BesideShipped("scenario", url); }
  static std::string VoiceFileStreamingAssetsPath(std::string_view url) { return BesideShipped("voice", url); }
  static std::string BGFileStreamingAssetsPath(std::string_view url) { return BesideShipped("bg", url); }
  static std::string CGFileStreamingAssetsPath(std::string_view url) { return BesideShipped("cg", url); }
  static std::string CharaFileStreamingAssetsPath(std::string_view url) { return BesideShipped("chara", url); }
  static std::string ImageFileStreamingAssetsPath(std::string_view url) { return BesideShipped("image", url); }
  static std::string JsonFileStreamingAssetsPath(std::string_view url) { return BesideShipped("json", url); }
  static std::string BGMFileStreamingAssetsPath(std::string_view url) { return BesideShipped("bgm", url); }
  static std::string SeFileStreamingAssetsPath(std::string_view url) { return BesideShipped("se", url); }
  static std::string MovieFileStreamingAssetsPath(std::string_view url) { return BesideShipped("movie", url); }

  // False for a name from a script or a server that is empty, absolute or climbs with "..". It counts as not found.
  static bool IsSafeName(std::string_view name);

 private:
  static std::string KindPath(std::string_view kind, std::string_view url);
  static std::string BesideShipped(std::string_view kind, std::string_view url);
};

}  // namespace orchard
