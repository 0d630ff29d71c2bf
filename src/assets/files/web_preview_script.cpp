/*
 * Fills the shared preview settings from two text files and answers from them which sources a
 * loader tries and at what address. The settings are static, so UrlOf and the three Searches
 * methods use whatever was read last, or the defaults until LoadConfigFile has run.
 */
#include "assets/files/web_preview_script.h"

#include <map>

#include "assets/files/config_lines.h"
#include "engine/base/log.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard {
namespace {

using Preview = WebPreViewScript;
using enum WebPreViewScript::PreViewMode;

std::vector<std::string> LinesOf(const std::string& file) {
  const std::string text = files::Read(folders::ExternalResources() + "/config/" + file).value_or("");
  return ConfigLines(ReplaceFirst(text, "\xEF\xBB\xBF", ""));  // some editors begin with a byte-order mark
}

void ReadModeFile() {
  static const std::map<std::string, Preview::PreViewMode> kModes = {
      {"AllServer", AllServer},
      {"ServerAndLocalAndBuildIn", ServerAndLocalAndBuildIn},
      {"LocalAndBuildIn", LocalAndBuildIn},
      {"BuildIn", BuildIn},
  };
  // A line must match a mode's name exactly. Other lines are ignored, and the last match wins.
  for (const std::string& line : LinesOf("preview_mode.txt")) {
    if (const auto mode = kModes.find(line); mode != kModes.end()) Preview::preViewMode = mode->second;
  }
}

void ReadServerFile() {
  static const std::map<std::string, std::string*> kFields = {
      {"ServerURL", &Preview::preViewFileURL},
      {"CharaCSV", &Preview::preViewFileDir_CharaCSV},
      {"Chara", &Preview::preViewFileDir_CharaImage},
      {"BG", &Preview::preViewFileDir_BG},
      {"CG", &Preview::preViewFileDir_CG},
      {"BGM", &Preview::preViewFileDir_BGM},
      {"SE", &Preview::preViewFileDir_SE},
      {"VOICE", &Preview::preViewFileDir_VOICE},
      {"FaceCSV", &Preview::preViewFileDir_FaceCSV},
  };
  for (const std::string& line : LinesOf("preview_ServerURL.txt")) {
    // The key is the text before the first equals sign, with nothing trimmed here: a key read as
    // "BG " with its space matches no field, and the line is skipped.
    const auto field = kFields.find(Split(line, '=').front());
    if (field == kFields.end() || line.starts_with(field->first + "= ")) continue;
    // BG="pics/" splits into BG= and pics/, so the value is item 1.
    const std::vector<std::string> quoted = Split(line, '"');
    if (quoted.size() < 2) {
      log::Error("preview_ServerURL.txt: the value of {} is not in double quotes; the rest is not read", field->first);
      // Fields set by earlier lines keep their new values.
      return;
    }
    *field->second = quoted[1];
  }
}

}  // namespace

void WebPreViewScript::LoadConfigFile() {
  ReadModeFile();
  ReadServerFile();
}

std::string WebPreViewScript::UrlOf(const std::string& folder, const std::string& name) {
  // A name ev1/a.png is escaped to ev1%2Fa.png and gets its slash back, so it still points into a
  // subfolder.
  return preViewFileURL + folder + ReplaceAll(url::Escape(name), "%2F", "/");
}

// ServerAndLocalAndBuildIn turns on all three sources, AllServer the server alone, and BuildIn the
// packaged files alone.
bool WebPreViewScript::SearchesServer() { return preViewMode == AllServer || preViewMode == ServerAndLocalAndBuildIn; }

bool WebPreViewScript::SearchesLocalFiles() {
  return preViewMode == ServerAndLocalAndBuildIn || preViewMode == LocalAndBuildIn;
}

bool WebPreViewScript::SearchesPackaged() { return preViewMode != AllServer; }

}  // namespace orchard
