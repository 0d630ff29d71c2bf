/*
 * Checks how pictures, sounds, texts and templates are found in bundles and in the content folder,
 * how long they are shared, and how damage shows. Bundles are built in memory from SampleFiles or
 * from a noise picture, and some are written to a scratch folder. A large picture is found in two
 * steps: the main thread reads the header for the size, and a worker decodes the pixels later,
 * which HoldBack can delay so that a test may change things in between. Damage gives null, or a
 * single clear pixel if the worker finds it, with one log line. Listeners and the content folder
 * are global and are put back.
 */
#include "engine/storage/bundle.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/bundle_samples.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture_storage.h"
#include "engine/sound_samples.h"
#include "engine/storage/archive.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "engine/storage/templates.h"
#include "support/scratch_folder.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const test::ZipFiles& SampleFiles() {
  // The same name stands for a picture and a sound, two pictures lie in an atlas, one atlas is an
  // empty folder, and the text starts with a byte order mark.
  static const test::ZipFiles files = {{"door.png", test::Png(3)},
                                       {"door.wav", test::LevelWave(0.5f, 0.01f)},
                                       {"title@2x.png", test::Png(8)},
                                       {"stage.json", "\xEF\xBB\xBF{\"stages\": 1}"},
                                       {"icons.atlas/gem.png", test::Png(5)},
                                       {"icons.atlas/heart.png", test::Png(6)},
                                       {"blank.atlas/", ""}};
  return files;
}

BundlePtr Sample() { return Bundle::FromBytes("sample", test::Zip(SampleFiles())); }

TEST(Bundle, FindsAssetsByTypeAndExactName) {
  const BundlePtr bundle = Sample();
  EXPECT_EQ(bundle->FindSprite("door")->size.x, 3);
  // The picture is 8 pixels wide, and @2x halves that to a size of 4 under a name without the
  // mark.
  EXPECT_EQ(bundle->FindSprite("title")->size.x, 4);
  EXPECT_EQ(bundle->FindAtlas("icons")->FindSprite("gem")->name, "gem");
  EXPECT_TRUE(bundle->FindAtlas("blank"));
  // The byte order mark is gone from the text.
  EXPECT_EQ(bundle->FindText("stage.json"), "{\"stages\": 1}");
  // Wrong case, an extension, a picture that belongs to an atlas, and a name that is a text's:
  // none of them finds a sprite.
  for (const char* name : {"Door", "door.png", "gem", "stage"}) EXPECT_FALSE(bundle->FindSprite(name)) << name;
}

TEST(Bundle, GivesTheSameObjectWhileAnybodyHoldsIt) {
  const BundlePtr bundle = Sample();
  const ClipPtr held = bundle->FindClip("door");
  // A weak pointer watches the sprite without keeping it alive, so ReleaseUnused may drop it,
  // while the clip has a holder and stays.
  const std::weak_ptr dropped = bundle->FindSprite("door");
  // Renaming the object does not change the name it is found by.
  held->SetName("door.mp3");
  bundle->ReleaseUnused();
  EXPECT_EQ(bundle->FindClip("door"), held);
  EXPECT_TRUE(dropped.expired());
  EXPECT_TRUE(bundle->FindSprite("door"));
}

TEST(Bundle, AReleasedClipComesBackWholeUnderItsOwnName) {
  const BundlePtr bundle = Sample();
  // A copy of the clip, not a pointer to it: a pointer would keep the bundle's clip in use, and
  // ReleaseUnused would have nothing to drop.
  const Clip first = *bundle->FindClip("door");
  // The new name belongs to the object that is about to go; the clip made afterwards is called
  // after its file again.
  bundle->FindClip("door")->SetName("door.mp3");
  bundle->ReleaseUnused();

  const ClipPtr again = bundle->FindClip("door");
  EXPECT_EQ(again->Name(), "door");
  EXPECT_EQ(again->Frames(), first.Frames());
  EXPECT_EQ(again->SampleRate(), first.SampleRate());
  EXPECT_EQ(again->Encoded(), first.Encoded());
  // Without this, two empty clips would pass for equal.
  EXPECT_GT(first.Frames(), 0);
}

TEST(Bundle, ClosesWithOrWithoutItsAssets) {
  for (const bool keep : {true, false}) {
    const BundlePtr bundle = Sample();
    const SpritePtr sprite = bundle->FindSprite("door");
    const AtlasPtr atlas = bundle->FindAtlas("icons");
    // Either way the bundle finds nothing afterwards. Discarding also empties the assets that
    // callers still hold: the sprite stays but loses its texture, and the atlas loses its sprites.
    bundle->Close(keep ? Bundle::Assets::kKeep : Bundle::Assets::kDiscard);
    EXPECT_FALSE(bundle->FindSprite("door"));
    EXPECT_EQ(sprite->texture != nullptr, keep);
    EXPECT_EQ(atlas->FindSprite("heart") != nullptr, keep);
  }
}

TEST(Bundle, DamageReadsAsAbsentWithOneLogLine) {
  std::vector<std::string> lines;
  log::SetListener([&](log::Level, std::string_view line) { lines.emplace_back(line); });
  std::string zip = test::Zip(SampleFiles());
  // Cutting 30 bytes removes the 22 byte end record and the last 8 bytes of the directory.
  for (const std::string& bytes : {std::string(), std::string("<html>"), zip.substr(0, zip.size() - 30)}) {
    EXPECT_FALSE(Bundle::FromBytes("cg01", bytes));
    EXPECT_THAT(std::exchange(lines, {}), ElementsAre(HasSubstr("cg01")));
  }

  // The files are stored uncompressed, so their text can be found in the ZIP. The changed letter
  // no longer fits the stored checksum, which spoils this one file while the bundle still opens.
  zip[zip.find("stages")] = 'S';
  EXPECT_FALSE(Bundle::FromBytes("cg01", zip)->FindText("stage"));
  EXPECT_THAT(std::exchange(lines, {}), ElementsAre(HasSubstr("stage.json")));

  const BundlePtr bundle = Bundle::FromBytes("cg01", test::Zip({{"ren.png", "no picture"}}));
  // Asked twice but logged once: a picture that failed is not reported again.
  EXPECT_FALSE(bundle->FindSprite("ren") || bundle->FindSprite("ren"));
  EXPECT_THAT(lines, ElementsAre(HasSubstr("ren")));
  log::SetListener({});
}

// Noise does not compress, so its picture is larger than the part that the main thread reads for the header.
std::string NoisePng() {
  Bitmap noise{128, 64, std::vector<uint8_t>(128UL * 64 * 4)};
  // A fixed start gives the same picture on each call.
  uint32_t state = 1;
  // The state wraps at 32 bits. Its top byte is taken because the low bits of such a generator
  // repeat after a few steps.
  for (uint8_t& byte : noise.rgba) byte = static_cast<uint8_t>((state = state * 1664525 + 1013904223) >> 24);
  return EncodePng(noise);
}

// Files in memory that last as a folder's do or may change as a bundle's may, counting the reads of their starts.
class CountingArchive final : public Archive {
 public:
  CountingArchive(bool lasting, test::ZipFiles files) : lasting_(lasting), files_(std::move(files)) {}

  std::vector<std::string> Paths() const override {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files_) paths.push_back(path);
    return paths;
  }
  std::optional<std::string> Read(const std::string& path) const override { return files_.at(path); }
  Reader ReaderOf(const std::string& path) const override {
    // The reader owns a copy of the bytes and can run after the archive is gone.
    return [bytes = files_.at(path)] { return bytes; };
  }
  std::optional<std::string> ReadStart(const std::string& path, size_t count) const override {
    // Counts header reads alone; Read and ReaderOf leave the number as it is.
    ++starts;
    return files_.at(path).substr(0, count);
  }
  bool FilesLast() const override { return lasting_; }

  mutable int starts = 0;

 private:
  bool lasting_;
  test::ZipFiles files_;
};

TEST(Bundle, AReleasedPictureWhoseFileLastsComesBackWithoutReadingItsHeaderAgain) {
  for (const bool lasting : {true, false}) {
    const auto archive = std::make_shared<CountingArchive>(
        lasting, test::ZipFiles{{"small.png", test::Png(3)}, {"noise.png", NoisePng()}});
    Bundle bundle(archive);
    for (const char* name : {"small", "noise"}) {
      std::weak_ptr<Sprite> dropped;
      Bitmap pixels;
      {
        // `first` has to end with this block, or the sprite would still be in use when
        // ReleaseUnused runs.
        const SpritePtr first = bundle.FindSprite(name);
        // The pixels come from a worker and can be copied only once it is done.
        render::AwaitDecoded(first->texture->GetStorage());
        pixels = first->texture->GetStorage().bitmap;
        dropped = first;
      }
      bundle.ReleaseUnused();
      ASSERT_TRUE(dropped.expired());

      const SpritePtr again = bundle.FindSprite(name);
      ASSERT_TRUE(again) << name;
      EXPECT_EQ(again->size.x, pixels.width) << name;
      render::AwaitDecoded(again->texture->GetStorage());
      EXPECT_EQ(again->texture->GetStorage().bitmap.rgba, pixels.rgba) << name;
    }
    // Two pictures are each found twice. If files last, the second find uses what is known from
    // the first, which makes 2 header reads; otherwise each find reads anew, which makes 4.
    EXPECT_EQ(archive->starts, lasting ? 2 : 4) << "lasting " << lasting;
  }
}

// A bundle of one large picture and one sound, in memory or on disk, whose bytes `spoil` may change.
class LargeBundledPicture : public testing::Test {
 protected:
  LargeBundledPicture() {
    log::SetListener([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    // The list of damaged files is global, and taking it empties it, so reports from earlier tests
    // do not count here.
    TakeDamagedZipFiles();
  }
  ~LargeBundledPicture() override { log::SetListener({}); }

  BundlePtr Open(bool onDisk, const std::function<void(std::string&)>& spoil = {}) {
    std::string zip = test::Zip({{"noise.png", png}, {"door.wav", test::LevelWave(0.5f, 0.01f)}});
    // Spoils the finished ZIP, after its checksums were written, so the change does not match
    // them.
    if (spoil) spoil(zip);
    if (!onDisk) return Bundle::FromBytes("bg01", zip);
    files::Write(folder / "bg01", zip);
    return Bundle::Open(folder / "bg01");
  }

  // The decoded pixels, or the single clear one of a broken body.
  static const Bitmap& PixelsOf(const SpritePtr& sprite) {
    // Waits for the worker. The reference points into the sprite's texture and is good only as
    // long as the sprite is held.
    render::AwaitDecoded(sprite->texture->GetStorage());
    return sprite->texture->GetStorage().bitmap;
  }

  const std::string png = NoisePng();
  const ScratchFolder folder;
  std::vector<std::string> lines;
};

TEST_F(LargeBundledPicture, IsReadByItsDecoderToTheSamePixelsEvenAfterTheBundleIsGone) {
  // The main thread reads 16 KiB at most; a smaller file would not need its decoder to read any
  // more.
  ASSERT_GT(png.size(), 16u << 10);
  for (const bool onDisk : {false, true}) {
    SpritePtr sprite;
    {
      const decoding::HoldBack held;
      // The bundle is a temporary that goes at the end of this statement, while the decoders are
      // still held back. They start when `held` leaves the block, and must read without the
      // bundle.
      sprite = Open(onDisk)->FindSprite("noise");
      ASSERT_TRUE(sprite);
      EXPECT_EQ(sprite->size, (Vec2{128, 64}));
    }
    EXPECT_EQ(PixelsOf(sprite).rgba, DecodeBitmap(png)->rgba) << onDisk;
  }
  EXPECT_THAT(lines, ElementsAre());
}

TEST_F(LargeBundledPicture, DamageIsFoundOnEitherThreadWithOneLogLine) {
  // Changes a byte near the picture's end, far behind its header, so that the size is still read
  // and the worker is the one to find the damage.
  const auto checksum = [this](std::string& zip) { ++zip[zip.find(png) + png.size() - 100]; };
  // The file's local header claims a field that puts its bytes beyond the end of the bundle.
  const auto header = [](std::string& zip) { zip.replace(zip.find("noise.png") - 2, 2, "\xFF\xFF"); };
  // door.wav comes before noise.png in the ZIP, so the first "data" is the mark ahead of its
  // samples.
  const auto sound = [](std::string& zip) { ++zip[zip.find("data") + 100]; };
  for (const bool onDisk : {false, true}) {
    // A file on disk is reported, to be fetched again; bytes in memory have none.
    const std::vector<std::string> reported = onDisk ? std::vector{folder / "bg01"} : std::vector<std::string>{};
    const SpritePtr late = Open(onDisk, checksum)->FindSprite("noise");
    EXPECT_EQ(late->size, (Vec2{128, 64}));
    // The sprite was handed out before the damage was known, so it keeps its size and shows one
    // clear pixel.
    EXPECT_EQ(PixelsOf(late).width, 1);
    EXPECT_THAT(std::exchange(lines, {}), ElementsAre(HasSubstr("noise")));
    // Taking the list also clears it for the next kind of damage.
    EXPECT_EQ(TakeDamagedZipFiles(), reported);

    // The bad header is met as soon as the picture is looked up, so here there is no sprite at
    // all.
    EXPECT_FALSE(Open(onDisk, header)->FindSprite("noise"));
    EXPECT_THAT(std::exchange(lines, {}), ElementsAre(HasSubstr("noise.png")));
    EXPECT_EQ(TakeDamagedZipFiles(), reported);

    EXPECT_FALSE(Open(onDisk, sound)->FindClip("door"));
    EXPECT_THAT(std::exchange(lines, {}), ElementsAre(HasSubstr("door.wav")));
    EXPECT_EQ(TakeDamagedZipFiles(), reported);
  }
}

TEST_F(LargeBundledPicture, ReplacedOnDiskBeforeItsDecoderReadsItDrawsNothing) {
  SpritePtr sprite;
  {
    const decoding::HoldBack held;
    sprite = Open(true)->FindSprite("noise");
    // Four more bytes in the picture change its length and checksum, so the entry known from the
    // old bundle no longer fits the file.
    files::Write(folder / "bg01", test::Zip({{"noise.png", NoisePng() + "more"}}));
  }
  EXPECT_EQ(PixelsOf(sprite).width, 1);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("noise")));
  EXPECT_THAT(TakeDamagedZipFiles(), ElementsAre()) << "the new file may be whole";
}

class Resources : public testing::Test {
 protected:
  Resources() { folders::SetContent(content.Path()); }
  ~Resources() override { folders::SetContent(before); }

  // Members are set before the constructor's body runs, so this still reads the old folder. The
  // destructor puts it back before the scratch folder is destroyed.
  const std::string before = folders::Content();
  const ScratchFolder content;
};

TEST_F(Resources, AreFoundWithOrWithoutTheirLastExtension) {
  for (const auto& [path, bytes] : test::ZipFiles{{"bg/lake.png", test::Png(2)},
                                                  {"chara/ren.csv", "table"},
                                                  {"chara/ren.txt", "notes"},
                                                  {"chara/minor/barnaby.v2.txt", "more"},
                                                  {"characters.txt", ""},
                                                  {"chara/ren.object", "{}"}}) {
    files::Write(folders::Resources() + "/" + path, bytes);
  }

  EXPECT_EQ(resources::Sprite("bg/lake")->name, "lake");
  // The last extension is dropped, not compared, so .jpg finds the .png and gives the same object.
  EXPECT_EQ(resources::Sprite("bg/lake.jpg"), resources::Sprite("bg/lake"));
  EXPECT_EQ(resources::Text("chara/ren.txt"), "notes");
  // The asset type picks among files of one name: the template here, not the table or the notes.
  EXPECT_EQ(resources::Bytes(AssetType::kTemplate, "chara/ren"), "{}");
  EXPECT_FALSE(resources::Text("bg/../chara/ren"));
  // Goes into subfolders but takes "chara" as a whole folder name, which leaves characters.txt
  // out. Only the last extension goes, so barnaby.v2.txt keeps its .v2.
  EXPECT_THAT(resources::List(AssetType::kText, "chara"), ElementsAre("chara/minor/barnaby.v2", "chara/ren"));
}

// A picture larger than its header is read whole by the worker that decodes it.
TEST_F(Resources, ALargePictureIsReadByItsDecoderAndOneGoneMeanwhileDrawsNothing) {
  // One row of 1 + 3 * 6000 bytes is stored uncompressed, which makes 18001 bytes and passes the
  // 16384 checked below.
  const std::string wide = test::Png(6000);
  ASSERT_GT(wide.size(), 16u << 10);  // more than the main thread reads
  for (const char* name : {"wide", "gone"}) files::Write(folders::Resources() + "/bg/" + name + ".png", wide);
  std::vector<std::string> lines;
  log::SetListener([&](log::Level, std::string_view line) { lines.emplace_back(line); });

  SpritePtr shown;
  SpritePtr gone;
  {
    const decoding::HoldBack held;
    shown = resources::Sprite("bg/wide");
    gone = resources::Sprite("bg/gone");
    ASSERT_TRUE(shown && gone);
    EXPECT_EQ(shown->size.x, 6000);
    EXPECT_EQ(gone->size.x, 6000);
    // Deleted while the decoders are held back, after the header gave the size but before the rest
    // is read.
    files::Delete(folders::Resources() + "/bg/gone.png");
  }
  // Polls with a limit, so a picture that never gets ready fails the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(shown->texture->Ready() && gone->texture->Ready()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(shown->texture->GetStorage().bitmap.width, 6000);
  EXPECT_EQ(gone->texture->GetStorage().bitmap.width, 1);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("gone")));
  log::SetListener({});
}

TEST_F(Resources, ATemplatesCopiesLinkIntoThemselves) {
  files::Write(folders::Resources() + "/body.png", test::Png(2));
  files::Write(folders::Resources() + "/broken.object", "{");
  // The component type Unheard does not keep the template from loading, and the camera names its
  // canvas by a path below the template's own root.
  files::Write(folders::Resources() + "/ren.object", R"({"name": "ren", "size": [640, 1280], "position": [0, -90],
      "components": [{"type": "Unheard"}, {"type": "Camera", "canvas": "base/face"}],
      "children": [{"name": "base", "active": false, "components": [{"type": "Image", "sprite": "body"}],
                    "children": [{"name": "face"}]}]})");
  EXPECT_FALSE(templates::Load("broken"));
  // Both spellings give the one loaded template.
  EXPECT_EQ(templates::Load("ren.object"), templates::Load("ren"));

  Object& ren = Instantiate(*templates::Load("ren"), WorldRoot());
  EXPECT_EQ(ren.position.y, -90);
  // The link leads to the copy's own child, so copies do not share a canvas.
  EXPECT_EQ(ren.Get<Camera>()->canvas.Get(), ren.Find("base/face"));
  EXPECT_EQ(ren.Find("base")->Get<Image>()->sprite->name, "body");
  // Find also reaches objects that are switched off.
  EXPECT_FALSE(ren.Find("base")->IsActive());
  // The copy hangs in the world, which outlives the test, so it has to be removed by hand.
  Destroy(ren);
}

}  // namespace
}  // namespace orchard
