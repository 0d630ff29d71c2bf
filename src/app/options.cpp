/*
 * Turns the arguments and the settings file into Options and into state for the whole process:
 * settings, the log level, the limits of HTTP requests and the home folder. Options are bound to
 * variables and most carry a check, so one parse both fills and validates them. If it throws, none
 * of the later steps run and the caller gets an exit code, which is 2 for a mistake. The window's
 * size is handed back because the window is opened afterwards by the caller.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/storage/folders.h"

namespace orchard {
namespace {

// "540x960" gives 540 by 960. A side that is no number counts as 0 and fails the minimum of 64;
// "540" alone fails because there is one part and not two, though front and back both read it.
std::optional<Vec2> ParseSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  const int width = ParseInt(sides.front()).value_or(0);
  const int height = ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 64 || std::max(width, height) > 8192) return std::nullopt;
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

// CLI11 takes an empty string from a validator as success and any other text as the error. The
// lambda copies what it captures, because it is called during the parse, long after this function
// has returned.
CLI::Validator Expect(std::string expectation, std::function<bool(const std::string&)> holds) {
  return {[=](std::string& value) { return holds(value) ? "" : "\"" + value + "\" is not " + expectation; }, ""};
}

// Compares the scheme and the end of the text and nothing between them. With an empty ending, any
// http or https URL passes.
CLI::Validator WebAddressEndingIn(const std::string& ending) {
  return Expect("an http or https URL that ends in \"" + ending + "\"", [=](const std::string& url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && url.ends_with(ending);
  });
}

// The length is compared first, so a text of the wrong length fails whatever its characters are.
CLI::Validator Spelt(std::string expectation, size_t length, const std::function<bool(char)>& allowed) {
  return Expect(std::move(expectation),
                [=](const std::string& text) { return text.size() == length && std::ranges::all_of(text, allowed); });
}

bool IsLowerCaseOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Binds each option to its field of the global settings, so parsing writes there directly. Those
// made with add are required, from the settings file or the command line; where both give a value,
// CLI11 keeps the command line's. The time limits and the authority file are optional and keep the
// field's initial value when absent.
void DeclareSettings(CLI::App& app) {
  const auto add = [&](const char* name, std::string& value, const char* help) {
    return app.add_option(name, value, help)->group("Settings (see settings.ini)")->required();
  };
  add("--server", settings.apiURL, "The game server's base URL")->check(WebAddressEndingIn("/api/"));
  add("--authoring-server", settings.AuthoringServerURL, "The authoring server's base URL")
      ->check(WebAddressEndingIn("/"));
  add("--prototype-server", settings.prototypeServerURL, "The prototype server's base URL")
      ->check(WebAddressEndingIn("/"));
  add("--lang", settings.firstLanguage, "The first run's language")->check(CLI::IsMember({"ja", "en", "de", "fr"}));
  add("--store", settings.store, "Whose store rules apply")->check(CLI::IsMember({"android", "apple"}));
  add("--store-page", settings.storePageURL, "The application's page in the store")->check(WebAddressEndingIn(""));
  add("--support-address", settings.supportAddress, "Where support mail goes")
      ->check(Expect("a mail address", [](const std::string& address) {
        // The first @ needs a character on either side, and no space may occur: "a@b" passes, "@b"
        // and "a@" do not.
        const size_t at = address.find('@');
        return at != 0 && at != address.npos && at + 1 < address.size() && address.find(' ') == address.npos;
      }));
  add("--contact-page", settings.ContactPageURL, "The contact page that the help opens")->check(WebAddressEndingIn(""));
  add("--share-phrase", settings.sharePhrase, "The catch phrase of a shared post in Japanese");
  add("--share-phrase-en", settings.sharePhraseEn, "What a shared post in English exclaims");
  add("--share-phrase-de", settings.sharePhraseDe, "What a shared post in German exclaims");
  add("--share-phrase-fr", settings.sharePhraseFr, "What a shared post in French exclaims");
  add("--share-link", settings.shareLink, "The short link of a shared post");
  add("--share-hashtag", settings.shareHashtag, "The hashtag of a shared post");
  add("--advert-key", settings.advertAppKey, "The advert network's application key")
      ->check(Spelt("8 hexadecimal digits", 8, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
  const auto token = Spelt("six lower-case letters and digits", 6, IsLowerCaseOrDigit);
  add("--token-name-input", settings.nameInputToken, "Attribution token of the first name entry")->check(token);
  add("--token-purchase", settings.purchaseToken, "Attribution token of a purchase")->check(token);
  add("--token-tutorial-end", settings.tutorialEndToken, "Attribution token of the tutorial's end")->check(token);
  add("--cipher-phrase", settings.cipherPhrase, "The cache-name cipher's phrase");
  add("--cipher-salt", settings.cipherSalt, "The cache-name cipher's salt");
  // size() counts bytes, so a character outside ASCII takes up more than one of the 16 in UTF-8.
  const auto oneBlock = Expect("16 characters long", [](const std::string& text) { return text.size() == 16; });
  add("--item-cipher-key", settings.itemCipherKey, "The key of the item editor's decoder")->check(oneBlock);
  add("--item-cipher-iv", settings.itemCipherIV, "The vector of the item editor's decoder")->check(oneBlock);
  add("--prototype-cipher-key", settings.prototypeCipherKey, "The prototype client's key and vector")->check(oneBlock);
  const auto seconds = [&](const char* name, int& value, const char* help) {
    app.add_option(name, value, help)->group("Settings (see settings.ini)")->check(CLI::Range(1, 600));
  };
  seconds("--connect-time-limit", settings.connectTimeLimit, "Seconds that a request waits for a connection");
  seconds("--silence-time-limit", settings.silenceTimeLimit, "Seconds that a request waits for a byte");
  // The empty text is allowed too, so that a settings file can name the entry without naming a
  // file; ApplyOptions then adds no authority.
  app.add_option("--ca-file", settings.caFile, "Authorities trusted besides the system's")
      ->group("Settings (see settings.ini)")
      ->check(CLI::ExistingFile |
              CLI::Validator(Expect("empty", [](const std::string& text) { return text.empty(); })));
}

// Finds the program's own folder through Linux's /proc, so the working directory does not matter.
// If the link cannot be read, the path is empty and the bare file name is left, which is relative
// to the working directory.
std::string BesideProgram(const char* file) {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / file;
}

}  // namespace

Options ApplyOptions(std::vector<std::string> arguments) {
  // Without TZ, glibc looks at the time zone's file again at every conversion to local time, and opening a bundle
  // converts the time of each of its files; named, the file is read once. This comes before any thread is started.
  setenv("TZ", ":/etc/localtime", 0);
  tzset();
  CLI::App app("Orchard Letters, a romance adventure.", "orchard");
  std::string dataDir;
  std::string size;
  std::string level = "warning";
  // A repeated option takes its last value instead of being an error. Defaults reach only options
  // added later, so this precedes them.
  app.option_defaults()->take_last();
  app.get_formatter()->label("REQUIRED", "");
  app.set_version_flag("--version", "Orchard Letters " ORCHARD_VERSION);
  // The final true makes the file itself required: a missing one ends the start with an error.
  app.set_config("--settings", BesideProgram("settings.ini"), "The settings file", true)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // A misspelt name in the settings file stops the start instead of passing unnoticed.
  app.allow_config_extras(CLI::config_extras_mode::error);
  // A folder that cannot be made or written is told in the window, where the player sees it; only a file in the way is
  // a mistake of the command line.
  app.add_option("--data-dir", dataDir, "Keep the preferences and downloads below this folder")
      ->type_name("DIR")
      ->check(Expect("a folder", [](const std::string& folder) {
        std::error_code failure;
        // Climbs to the nearest ancestor that exists. For /home/me/new/deep with only /home/me
        // present, it stops at /home/me and the check passes; if /home/me/new is a file, it stops
        // there and the check fails. The root has no relative part, which ends the climb.
        std::filesystem::path path = std::filesystem::absolute(folder, failure);
        while (!std::filesystem::exists(path, failure) && path.has_relative_path()) path = path.parent_path();
        return std::filesystem::is_directory(path, failure);
      }));
  app.add_option("--size", size, "The window's size in pixels")
      ->type_name("WxH")
      ->check(Expect("a size such as 540x960", [](const std::string& text) { return ParseSize(text).has_value(); }));
  app.add_option("--log-level", level, "What to print")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  app.add_flag("--tools", settings.tools, "Open the authoring tools");
  DeclareSettings(app);

  try {
    // This overload of parse takes the arguments from the back, so they must be in reverse:
    // {"--lang", "en"} becomes {"en", "--lang"}.
    std::ranges::reverse(arguments);
    app.parse(arguments);
  } catch (const CLI::Success& request) {
    // Success and ConfigError both derive from ParseError, so their handlers must stand before its
    // handler. For --help and --version, exit prints the text and returns 0.
    return {.exitCode = app.exit(request)};
  } catch (const CLI::ConfigError& error) {
    // Its own words speak of parsing where a name is unknown.
    std::cerr << "orchard: " << ReplaceAll(error.what(), "INI was not able to parse ", "no such setting: ") << '\n';
    return {.exitCode = 2};
  } catch (const CLI::ParseError& error) {
    std::cerr << "orchard: " << error.what() << '\n';
    return {.exitCode = 2};
  }
  // The dereference relies on the IsMember check above: each level listed there must be one that
  // ParseLevel knows.
  log::SetLevel(*log::ParseLevel(level));
  HttpLimits limits{.connectSeconds = settings.connectTimeLimit, .silentSeconds = settings.silenceTimeLimit};
  if (!settings.caFile.empty()) limits.authorityFiles.push_back(settings.caFile);
  // The variable adds to the file from the settings and does not replace it; set but empty, it
  // counts as absent.
  if (const char* more = std::getenv("SSL_CERT_FILE"); more && *more) limits.authorityFiles.emplace_back(more);
  http::Configure(std::move(limits));
  if (!dataDir.empty()) folders::SetHome(dataDir);
  // The text has passed the same function during the parse, so no size here means that none was
  // asked for.
  return {.windowSize = ParseSize(size)};
}

}  // namespace orchard
