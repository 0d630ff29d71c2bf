// Where the application keeps its files. No path ends in a slash.
#pragma once

#include <string>

namespace orchard::folders {

// Downloads, saves and pictures. Everything below it is searched by file name.
const std::string& Data();
// Apart from the data folder, so that no search by name ever finds the preferences.
const std::string& Preferences();
// The built content, which is only read.
const std::string& Content();
std::string Resources();
std::string Streaming();
// Beside the content: the development files, one sub-folder for each kind.
std::string ExternalResources();

// The defaults follow XDG, and the content is found from the program's own place.
void SetData(std::string folder);
void SetPreferences(std::string folder);
void SetContent(std::string folder);
// Keeps all that is written below one folder, in "data" and "preferences".
void SetHome(const std::string& folder);

}  // namespace orchard::folders
