// Fetches a text by URL, "file://" included, and blocks until it is there.
#pragma once

#include <optional>
#include <string>

namespace orchard::GetText {

// Absent after an HTTP or network error.
std::optional<std::string> TextFromWebRequest(const std::string& url);
// For a URL without an extension, the text at ".txt" or else at ".csv".
std::optional<std::string> TextFromWebRequestAutoExtention(const std::string& url);

}  // namespace orchard::GetText
