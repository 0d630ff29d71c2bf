// Everyday operations on UTF-8 text and on file names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

// Keeps empty pieces, so the result always has one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Splits at LF, CR LF and CR. A final line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Removes white space, the ideographic and the no-break space included, from both ends.
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

// These three know the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The whole text, but for white space around it, must be one decimal number that fits; it may carry a sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Of "cg/ren.happy.png": "ren.happy.png", "ren.happy" and ".png". Both kinds of slash separate folders.
std::string FileName(std::string_view path);
std::string FileStem(std::string_view path);
std::string FileExtension(std::string_view path);

}  // namespace orchard
