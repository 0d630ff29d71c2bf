/*
 * Feeds argument lists to ApplyOptions and checks both of its results: the returned Options and
 * the shared settings that it changes. A good list leaves exitCode empty, while a bad one sets it
 * to 2 and writes a single line to standard error.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/settings.h"
#include "engine/storage/files.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

TEST(Options, AnOptionOverridesTheSettingsFile) {
  const Options options = ApplyOptions({"--server", "https://game.example/api/", "--size", "540x960"});
  EXPECT_FALSE(options.exitCode);
  EXPECT_EQ(options.windowSize, (Vec2{540, 960}));
  EXPECT_EQ(settings.apiURL, "https://game.example/api/");
  // No argument names a language, so the configured one stands.
  EXPECT_EQ(settings.firstLanguage, "ja");
}

TEST(Options, ABadOneGetsOneLineThatNamesIt) {
  const ScratchFolder folder;
  // The misspelt key is intended: the file can be read, but its setting is unknown. Being a plain
  // file, it also cannot hold the folder that the --data-dir case asks for.
  files::Write(folder / "typo.ini", "sever = \"http://localhost/api/\"\n");
  // Each list is paired with text its complaint must contain. The two advert keys fail
  // differently: one has seven digits, the other eight characters ending in g.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--size", "big"}, "--size"},
      {{"--server", "ftp://game.example/api/"}, "--server"},
      {{"--server", "http://game.example/"}, "/api/"},
      {{"--lang", "xx"}, "--lang"},
      {{"--volume"}, "--volume"},
      {{"--settings", folder / "missing.ini"}, "missing.ini"},
      {{"--data-dir", folder / "typo.ini/below"}, "--data-dir"},
      {{"--settings", folder / "typo.ini"}, "no such setting: sever"},
      {{"--advert-key", "0a1b2c3"}, "8 hexadecimal digits"},
      {{"--advert-key", "0a1b2c3g"}, "--advert-key"},
      {{"--token-purchase", "Shop01"}, "--token-purchase"},
      {{"--token-name-input", "name0"}, "six lower-case"},
      {{"--support-address", "support.example"}, "--support-address"},
      {{"--support-address", "@example"}, "mail address"},
      {{"--ca-file", folder / "no-authority.pem"}, "--ca-file"},
      {{"--silence-time-limit", "0"}, "--silence-time-limit"},
      {{"--connect-time-limit", "soon"}, "--connect-time-limit"},
  };
  for (const auto& [arguments, named] : cases) {
    testing::internal::CaptureStderr();
    const Options options = ApplyOptions(arguments);
    const std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_EQ(options.exitCode, 2) << named;
    EXPECT_THAT(complaint, testing::HasSubstr(named));
    // One line break means one line, even where several things could be said.
    EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
  }
}

}  // namespace
}  // namespace orchard
