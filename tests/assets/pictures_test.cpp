/*
 * Runs the picture components against small generated PNGs and checks which source each image ends
 * up with and when a sprite or texture is let go. Each competing source gets a picture of its own
 * width, so the size read at the end tells which one was used. Atlas loads are started on the
 * runner and finished by Step, and they fill static state of SpriteAtlasManager that the bindings
 * then look names up in. The later tests watch ownership through weak pointers and use counts
 * around Destroy.
 */
#include "assets/asset_world.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_manager.h"
#include "assets/pictures/change_image_language_type.h"
#include "assets/pictures/get_texture2d_or_sprite.h"
#include "assets/pictures/image_components.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "engine/graphics/canvas.h"
#include "engine/toolkit/control.h"

namespace orchard {
namespace {

using Atlases = SpriteAtlasManager;
using test::Png;
using test::Zip;

SpritePtr Picture(const std::string& name, int width) { return DecodeSprite(name, Png(width)); }
// A missing sprite counts as width 0, so a failed lookup shows up as a wrong number and not as a
// crash.
float Width(const SpritePtr& sprite) { return sprite ? sprite->size.x : 0; }

class Pictures : public AssetWorld {
 protected:
  // The object starts at 99 by 99, a size that no test picture has, so any other size shows that a
  // component fitted the object to its sprite.
  static Image& NewImage(SpritePtr sprite = nullptr, Object& parent = WorldRoot()) {
    Image& image = parent.AddChild("Picture", at::Size(99, 99)).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
  }

  // The sprite named "given" stands for what the image had before; finding it again later means
  // that no localized picture replaced it.
  static Image& Localized(const std::string& baseFileName) {
    Image& image = NewImage(Picture("given", 9));
    image.Owner().Add<ChangeImageLanguageType>().baseFileName = baseFileName;
    return image;
  }
};

// A damaged download goes, and its shipped copy serves in its place; without one there is no atlas.
TEST_F(Pictures, AtlasLoadsFinishTheirCountEvenWhenABundleIsDamaged) {
  const std::string interface = Download("spriteatlas_en", "cut short");
  const std::string buttons = Download("adv_bt", "cut short");
  // Only the button atlas has a shipped copy at first, so the two damaged downloads end
  // differently: this one is replaced, the interface atlas stays null.
  Ship("adv_bt_android", Zip({{"aadsu_07b00_FR_SpriteAtlas.atlas/log.png", Png(4)}}));
  runner.Start(Atlases::SpriteAtlasCache());
  runner.Start(Atlases::ADVBTSpriteAtlasCache());
  // Both loads are counted as soon as they are started, before any Step, so isDone cannot turn
  // true between them.
  EXPECT_EQ(Atlases::processingCount, 14);
  EXPECT_FALSE(Atlases::isDone);
  Step();
  EXPECT_TRUE(Atlases::isDone);
  EXPECT_FALSE(Atlases::spriteAtlas);
  ASSERT_TRUE(Atlases::spriteAtlasDic["aadsu_07b00_FR_SpriteAtlas"]);
  EXPECT_TRUE(Atlases::spriteAtlasDic["aadsu_07b00_FR_SpriteAtlas"]->FindSprite("log"));
  EXPECT_FALSE(files::Exists(interface));
  EXPECT_FALSE(files::Exists(buttons));

  // With a shipped copy in place the same damage no longer matters: width 3 comes from that copy.
  Ship("spriteatlas_en", Zip({{"UISpriteAtlas.atlas/ok.png", Png(3)}}));
  Download("spriteatlas_en", "cut short");
  runner.Start(Atlases::SpriteAtlasCache());
  Step();
  ASSERT_TRUE(Atlases::spriteAtlas);
  EXPECT_EQ(Width(Atlases::spriteAtlas->FindSprite("ok")), 3);
}

TEST_F(Pictures, ABindingFallsBackAndRebindsWhenShownAgain) {
  BuildIn("SpriteAtlas/UISpriteAtlas_InitialData_en.atlas/ok.png", Png(2));
  BuildIn("SpriteAtlas/UISpriteAtlas_InitialData_en.atlas/ok_down.png", Png(3));
  // The shipped atlas has ok but no ok_down, so after the full load the two names must be answered
  // by different atlases.
  Ship("spriteatlas_en", Zip({{"UISpriteAtlas.atlas/ok.png", Png(4)}}));
  Atlases::SpriteAtlasCache_InitialData();

  Object& screen = CreatePersistent("Screen");
  Image& ok = NewImage(Picture("ok", 1), screen);
  Image& unknown = NewImage(Picture("unknown", 7), screen);
  Image& plain = NewImage(Picture("Knob", 1), screen);
  Button& button = ok.Owner().Add<Button>();
  button.transition = Control::Transition::kSpriteSwap;
  button.sprites.pressed = Picture("ok_down", 1);
  screen.Add<GetAllChildrenImageAddSpriteAtlasManager>().InitFunc();
  // Only the initial atlas is loaded at this point, so ok goes from width 1 to 2, while a name
  // found in no atlas keeps its own sprite of width 7.
  EXPECT_EQ(ok.Owner().size.x, 2);
  EXPECT_EQ(unknown.sprite->size.x, 7);
  EXPECT_FALSE(plain.Owner().Get<Atlases>());

  runner.Start(Atlases::SpriteAtlasCache());
  Step();
  // Loading the full atlas is followed by hiding and showing the screen, which makes the bindings
  // look again: ok goes from 2 to 4, and the pressed sprite is still the 3 of the initial atlas.
  screen.SetActive(false);
  screen.SetActive(true);
  EXPECT_EQ(ok.Owner().size.x, 4);
  EXPECT_EQ(button.sprites.pressed->size.x, 3);
}

TEST_F(Pictures, ABindingsTypeChoosesItsSource) {
  BuildIn("SpriteAtlas/UISpriteAtlas_InitialData_en.atlas/ok.png", Png(2));
  Ship("spriteatlas_en", Zip({{"UISpriteAtlas.atlas/ok.png", Png(4)}}));
  Ship("bt_c07_android", Zip({{"ok.png", Png(6)}}));
  MyAssetBundleManager::LoadInitialAssetBundle();
  Atlases::SpriteAtlasCache_InitialData();
  runner.Start(Atlases::SpriteAtlasCache());
  Step();

  using enum Atlases::Type;
  // The name is "ok" in all three sources, so the type alone decides between widths 2, 4 and 6.
  for (const auto& [type, width] :
       {std::pair{UISpriteAtlas_InitialData, 2}, {UISpriteAtlas, 4}, {ADVBTSpriteAtlas, 6}}) {
    Object& picture = NewImage().Owner();
    auto& binding = picture.Add<Atlases>();
    binding.spriteAtlasType = type;
    binding.filename = "ok";
    binding.SetSprite();
    EXPECT_EQ(picture.size.x, width);
  }
}

TEST_F(Pictures, LocalizedOnesNeverLeaveTheBusyFlagSet) {
  // The same file name lies in the data folder with width 1 and among the downloads with width 2;
  // the title ends with 2, so the download wins.
  Put(folders::Data() + "/title_en.png", Png(1));
  Download("title_en.png", Png(2));
  Download("damaged_en.png", "no picture");
  // The folder is dropped and the language goes before the extension: "top/title.png" is looked up
  // as title_en.png.
  const Image& title = Localized("top/title.png");
  const Image& damaged = Localized("damaged.png");
  const Image& missing = Localized("missing.png");
  Image& doomed = Localized("title.png");
  Step();
  EXPECT_TRUE(ChangeImageLanguageType::isProcessing);

  // This object goes while the flag is still set, and another one starts after it; the flag must
  // clear all the same.
  Destroy(doomed.Owner());
  Localized("title.png");
  Step(2);
  EXPECT_FALSE(ChangeImageLanguageType::isProcessing);
  EXPECT_EQ(title.Owner().size.x, 2);
  EXPECT_EQ(damaged.sprite->name, "given");
  EXPECT_EQ(missing.sprite->name, "given");
}

TEST_F(Pictures, AnAddressWithoutAnExtensionIsTriedWithEach) {
  const std::string folder = "file://" + home.Path();
  Put(home.Path() + "/ren.jpg", Png(3));
  Put(home.Path() + "/ren.jpeg", Png(4));
  // Both ren.jpg and ren.jpeg exist, and width 3 shows that .jpg is tried first.
  const SpritePtr sprite = GetTexture2DorSprite::SpriteFromWebRequestAutoExtention(folder + "/ren");
  EXPECT_EQ(sprite->size, (Vec2{3, 1}));
  EXPECT_EQ(sprite->pivot, (Vec2{0, 0}));
  // An address that already has an extension is taken as it is, so ren.jpg does not stand in for
  // the absent ren.png.
  EXPECT_FALSE(GetTexture2DorSprite::SpriteFromWebRequestAutoExtention(folder + "/ren.png"));
}

TEST_F(Pictures, TheLoadingHighlightStepsEveryFifteenFrames) {
  nowloading& indicator = runner.Owner().Add<nowloading>();
  indicator.images = {NewImage(), NewImage(), NewImage()};
  indicator.white = Picture("o", 1);
  indicator.orange = Picture("X", 2);
  // X is orange, o is white and a dot is an image not reached yet. The fourth step wraps round:
  // the third image turns white and the first orange again.
  for (const char* expected : {"X..", "oX.", "ooX", "Xoo"}) {
    Step(15);
    std::string row;
    for (const Handle<Image>& image : indicator.images) row += image->sprite ? image->sprite->name : ".";
    EXPECT_EQ(row, expected);
  }
}

TEST_F(Pictures, ResetAndCopyActEachTimeTheirObjectIsShown) {
  Object& screen = CreatePersistent("Screen");
  Image& original = NewImage(nullptr, screen);
  Image& copy = NewImage(nullptr, screen);
  // The components are added while the screen is hidden, so their fields are set before showing it
  // puts them to work.
  screen.SetActive(false);
  original.Owner().Add<ImageResetOnEnable>().sprite = Picture("closed", 5);
  copy.Owner().Add<SpriteCopy>().copyImage = original;
  screen.Add<OnDestroyImageDestroyFindChild>();
  screen.SetActive(true);
  EXPECT_EQ(copy.Owner().size.x, 5);

  // The copy holds the only strong reference, so the weak pointer expires just when the destroyed
  // screen has released its children's sprites.
  const std::weak_ptr shown = copy.sprite = Picture("open", 6);
  Destroy(screen);
  EXPECT_TRUE(shown.expired());
}

TEST_F(Pictures, ASharedSpriteOutlivesTheObjectThatLetsGoOfIt) {
  Image& image = NewImage(Picture("own", 1));
  const std::weak_ptr own = image.sprite;
  image.Owner().Add<OnDestroyImageDestroy>();
  // The list holds a null and a repeated name: the null is passed over, and the later "smile" of
  // width 3 replaces the one of width 2.
  image.Owner().Add<SpriteManager>().spritesList = {Picture("smile", 2), nullptr, Picture("smile", 3)};
  Step();
  Destroy(image.Owner());
  EXPECT_TRUE(own.expired());
  EXPECT_EQ(FileManager::spriteDic.at("smile")->size.x, 3);
}

TEST_F(Pictures, ADestroyedCameraLetsGoOfItsTextureAtOnce) {
  Object& eye = CreatePersistent("Eye");
  const auto target = std::make_shared<Texture>(Vec2{4, 4});
  eye.Add<Camera>().SetTarget(target);
  eye.Add<CameraTargetTextureUnLoad>();
  Destroy(eye);
  // The one reference left is the test's own, and no Step runs in between, so the release happens
  // within Destroy itself.
  EXPECT_EQ(target.use_count(), 1);
}

}  // namespace
}  // namespace orchard
