// Where loaders look for pictures and sounds that writers have not packaged yet.
#pragma once

#include <string>

namespace orchard {

class WebPreViewScript {
 public:
  enum class PreViewMode { AllServer, ServerAndLocalAndBuildIn, LocalAndBuildIn, BuildIn };

  // An address is the base, a folder and a file name, with nothing between them.
  static inline std::string preViewFileURL;
  static inline std::string preViewFileDir_CharaCSV = "characsv/";
  static inline std::string preViewFileDir_CharaImage = "charaimage/";
  static inline std::string preViewFileDir_BG = "bg/";
  static inline std::string preViewFileDir_CG = "cg/";
  static inline std::string preViewFileDir_BGM = "bgm/";
  static inline std::string preViewFileDir_SE = "se/";
  static inline std::string preViewFileDir_VOICE = "voice/";
  static inline std::string preViewFileDir_FaceCSV = "facecsv/";
  static inline PreViewMode preViewMode = PreViewMode::BuildIn;

  // Reads the two files in "ExternalResources/config". A missing one leaves its settings as they are.
  static void LoadConfigFile();

  // The name is escaped, apart from its slashes.
  static std::string UrlOf(const std::string& folder, const std::string& name);

  // The sources of the present mode, in the order in which they are tried.
  static bool SearchesServer();
  static bool SearchesLocalFiles();
  static bool SearchesPackaged();
};

}  // namespace orchard
