/*
 * Checks fetching a text from a URL with or without an extension, and converting characters
 * between full and half width.
 */
#include "support/scratch_folder.h"
#include "ui/utilities/get_text.h"
#include "ui/utilities/string_width_converter.h"

namespace orchard {
namespace {

TEST(TextFetch, ProbesExtensionsOnlyForAUrlWithoutOne) {
  const ScratchFolder folder;
  // Each file holds its own name, so the text fetched tells which file was read.
  for (const auto name : {"both", "both.txt", "both.csv", "table.csv", "gone.md.txt"})
    files::Write(folder / name, name);
  const auto fetch = [&](const char* name) {
    return GetText::TextFromWebRequestAutoExtention("file://" + folder / name);
  };
  // The .txt is taken before the .csv, and even before the file with the bare name.
  EXPECT_EQ(fetch("both"), "both.txt");
  EXPECT_EQ(fetch("both.csv"), "both.csv");
  EXPECT_EQ(fetch("table"), "table.csv");
  // The name already has an extension, so gone.md.txt is not tried.
  EXPECT_EQ(fetch("gone.md"), std::nullopt);
}

TEST(CharacterWidth, ConvertsBothWays) {
  EXPECT_EQ(StringWidthConverter::ConvertToFullWidth("12Az"), "１２Ａｚ");
  EXPECT_EQ(StringWidthConverter::ConvertToHalfWidth("１２Ａｚ"), "12Az");
}

}  // namespace
}  // namespace orchard
