/*
 * Checks how file names turn into paths on the device, and how data is preloaded and preview
 * settings are read. The tests lay out small files in the data, development and built-in folders,
 * then ask FileManager, Encrypt_Decrypt or WebPreViewScript for the outcome. Preloading runs as
 * routines that hold back until the service's preload flag is set and then fill static lists, so
 * the game has to be stepped before those lists are read.
 */
#include <chrono>
#include <filesystem>

#include "assets/asset_world.h"
#include "assets/files/file_manager.h"
#include "assets/files/web_preview_script.h"

namespace orchard {
namespace {

using Files = AssetWorld;

TEST_F(Files, CacheNamesAreFixedAndReversible) {
  EXPECT_EQ(Encrypt_Decrypt::EncryptionString("https://example.com/assets/bgm01"), "Du7EIUEIpS343lLTQan6ug==");
  for (int i = 0; i < 40; ++i) {
    // The names grow byte by byte from 6 to 45 in UTF-8, so the round trip meets many lengths as
    // well as text outside ASCII.
    const std::string name = std::string(i, 'x') + "手紙";
    const std::string ciphered = Encrypt_Decrypt::EncryptionString(name);
    // The result serves as a file name, where a slash would be taken for a folder.
    EXPECT_THAT(ciphered, testing::Not(testing::HasSubstr("/")));
    EXPECT_EQ(Encrypt_Decrypt::DecryptionString(ciphered), name);
  }
  // Text that was never ciphered gives no value instead of a garbled name.
  EXPECT_FALSE(Encrypt_Decrypt::DecryptionString("bgm01"));
}

TEST_F(Files, AreFoundByFileNameInTheDataFolderAndThenInDevelopmentFolders) {
  // With no such file anywhere, the answer is still a path, the one directly in the data folder.
  EXPECT_EQ(FileManager::SeFilePath("door.wav"), folders::Data() + "/door.wav");
  const std::string authored = Author("se/house/door.wav");
  EXPECT_EQ(FileManager::SeFilePath("door.wav"), authored);
  // Only the last part of an address counts, so host and folders play no role in the search.
  EXPECT_EQ(FileManager::FindFile("http://host/any/door.wav"), authored);

  // From here both places hold door.wav, and the data folder's copy must win over the authored
  // one.
  const std::string cached = Put(folders::Data() + "/Cache/door.wav", "");
  EXPECT_EQ(FileManager::FindFile("door.wav"), cached);
  EXPECT_EQ(FileManager::BGMFilePath("door.wav"), cached);

  Author("scenarioconvert/ren.txt");
  Ship("bg00", "");
  // The first two exist, but in places that this search does not cover; the last two name no file
  // at all.
  for (const char* name : {"ren.txt", "bg00", "..", ""}) EXPECT_FALSE(FileManager::FileExists(name)) << name;
}

TEST_F(Files, ASearchSeesFoldersThatAppearOrChangeOnceTheDataFolderHasSettled) {
  const std::string cached = Put(folders::Data() + "/Cache/door.wav", "");
  // As if nothing had changed for an hour, so that the search may keep its listing.
  const auto settle = [] {
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(folders::Data(), anHourAgo);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders::Data())) {
      // Folder times are what matters here, because adding an entry changes the time of the folder
      // that holds it, not of the files beside it.
      if (entry.is_directory()) std::filesystem::last_write_time(entry.path(), anHourAgo);
    }
  };
  settle();
  EXPECT_EQ(FileManager::FindFile("door.wav"), cached);

  // A new folder directly under the data folder changes that folder's own time, which must make a
  // kept listing stale. Above comes before Cache, so its copy is now the one found.
  const std::string earlier = Put(folders::Data() + "/Above/door.wav", "");
  EXPECT_EQ(FileManager::FindFile("door.wav"), earlier);

  settle();
  EXPECT_EQ(FileManager::FindFile("bell.wav"), std::nullopt);
  // Only Cache changes its time here, while the data folder itself still looks an hour old. A
  // check of the top folder alone would repeat the miss from the line before.
  const std::string inner = Put(folders::Data() + "/Cache/Inner/bell.wav", "");
  EXPECT_EQ(FileManager::FindFile("bell.wav"), inner);
}

TEST_F(Files, CharacterFilesAreFoundWithoutTheirExtension) {
  Author("chara/a/ren.jpeg");
  // By plain name order ren.jpeg would come before ren.jpg, yet the .jpg is expected.
  const std::string first = Author("chara/a/ren.jpg");
  Author("chara/b/ren.png");
  const std::string table = Author("characsv/a/ren.csv");
  EXPECT_EQ(FileManager::CharaFilePath("ren"), first);
  EXPECT_EQ(FileManager::CharaCSVFilePath("ren"), table);
  // An unknown character yields a path without extension, not an empty result, so getting a path
  // does not prove that a file exists.
  EXPECT_EQ(FileManager::CharaFilePath("theo"), folders::ExternalResources() + "/chara/theo");
}

TEST_F(Files, TheServiceMakesTheDialogAndPreloadsOnlyWhenAllowed) {
  BuildIn("chara/ren.object", R"({"name": "ren"})");
  FileManager& service = FileManager::Instance();
  for (const char* path : {"chara/ren", "chara/nobody"}) runner.Start(FileManager::PreLoadData(path));
  Step(3);
  EXPECT_EQ(FileManager::myDialog->Owner().name, "Dialog");
  // The routines have had three steps, but the flag is still off, so nothing may be loaded yet.
  EXPECT_TRUE(FileManager::objlist.empty());

  service.preload = true;
  Step(2);
  ASSERT_EQ(FileManager::objlist.size(), 2);
  EXPECT_EQ(FileManager::objlist[0]->name, "ren");
  // A resource that does not exist still takes its place in the list as an empty handle, so
  // readers must test entries before using them.
  EXPECT_FALSE(FileManager::objlist[1]);
}

TEST_F(Files, ListsAndTheCharacterTableArePreloaded) {
  for (const std::string name : {"ren", "ren_face", "theo"}) {
    BuildIn("chara/" + name + ".object", R"({"name": ")" + name + "\"}");
  }
  // The file column is accepted with or without spaces around the equals sign, its extension is
  // dropped in either case, and the row that is too short is passed over.
  BuildIn("chara/chara_info.txt",
          "chara\tRen\ndress\ta\tb\tfile = \"ren.OBJECT\"\ndress\ta\tb\tfile=\"theo.png\"\ndress\tshort\n");
  BuildIn("templates.txt", ";chara/ren.object\nchara/ren\nchara/theo.object\n");
  BuildIn("parts.txt", "smile\nmissing\n");
  BuildIn("FaceParts/smile.png", test::Png(3));

  runner.Start(FileManager::LoadBustUp());
  Step(3);
  runner.Start(FileManager::StartPreLoadData("templates"));
  runner.Start(FileManager::StartPreLoadSpriteData("parts"));
  FileManager::Instance().preload = true;
  runner.Start(FileManager::PreLoadAlwaysData("chara/ren"));
  Step(3);
  std::vector<std::string> names;
  names.reserve(FileManager::objlist.size());
  for (const Handle<Object>& loaded : FileManager::objlist) names.push_back(loaded->name);
  // The table and the template list both name ren and theo, yet each appears once. ren_face is
  // named in neither and comes along with ren, while theo, which has no such companion, leaves no
  // empty entry.
  EXPECT_THAT(names, testing::ElementsAre("ren", "ren_face", "theo"));
  EXPECT_EQ(FileManager::alwaysobjlist.at(0)->name, "ren");
  // Sprites are keyed by the bare name from the list, and one without a picture gets no key.
  EXPECT_THAT(FileManager::spriteDic, testing::ElementsAre(testing::Key("smile")));
}

TEST_F(Files, PreviewSettingsTakeOnlyExactLinesAndStopAtAFaultyOne) {
  // The last exact line wins, so the second replaces the first. The trailing space and the
  // semicolon keep the other two from counting, while the carriage returns do no harm.
  Author("config/preview_mode.txt", "AllServer\r\nLocalAndBuildIn\r\nBuildIn \r\n;BuildIn\r\n");
  // A value runs from its opening quote to the next one, or to the end of the line as for BG, and
  // may itself contain an equals sign. A space beside the first equals sign leaves CG and VOICE at
  // their defaults. SE is well formed but follows the unquoted BGM, and reading has ended by then.
  Author("config/preview_ServerURL.txt",
         "ServerURL=\"http://host/?a=b\" note\nBG=\"open/\nCG =\"no/\"\nVOICE= \"no/\"\nBGM=bare\nSE=\"late/\"\n");
  WebPreViewScript::LoadConfigFile();
  EXPECT_EQ(WebPreViewScript::preViewMode, WebPreViewScript::PreViewMode::LocalAndBuildIn);
  EXPECT_EQ(WebPreViewScript::preViewFileURL, "http://host/?a=b");
  EXPECT_EQ(WebPreViewScript::preViewFileDir_BG, "open/");
  EXPECT_EQ(WebPreViewScript::preViewFileDir_CG, "cg/");
  EXPECT_EQ(WebPreViewScript::preViewFileDir_VOICE, "voice/");
  EXPECT_EQ(WebPreViewScript::preViewFileDir_SE, "se/");
}

}  // namespace
}  // namespace orchard
