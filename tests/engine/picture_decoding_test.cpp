// Pictures decoded or painted on the workers: the pixels that a picture made at once gives, nothing for a broken body,
// no harm from dropping one early, frames and routines that wait for them, and the pixels that unseen pictures give
// back.
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/log.h"
#include "engine/graphics/decoding.h"
#include "engine/picture_scene.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Squares of four pixels: (0, 0) is half-transparent blue, (4, 0) is red. The transparency lets a
// mistake in the handling of alpha show up in the comparison.
Bitmap Stripes(int width, int height) {
  return PaintBitmap(width, height, [](int x, int y) { return (x / 4 + y / 4) % 2 ? kRed : kBlue.WithAlpha(0.5f); });
}

class OffThread : public PictureScene {
 protected:
  // Gathers the log lines, so that a test can ask for silence or for exact complaints. The
  // listener holds this fixture's address, which is why the destructor removes it.
  OffThread() {
    log::SetListener([this](log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~OffThread() override { log::SetListener({}); }

  // Adds a new box with each call and returns its image, so that a test can swap the sprite later.
  // A null sprite is accepted.
  Image& Show(SpritePtr sprite) {
    Image& image = AddBox(root, at::Size(64, 32), kWhite);
    image.sprite = std::move(sprite);
    return image;
  }

  std::vector<std::string> lines;
};

// Wraps a wait in a routine, since a component starts routines and not bare waits.
Routine<> Await(Wait wait) { co_await std::move(wait); }

// Leaves the decoding to the workers.
bool ReadyWithinSeconds(const TexturePtr& texture) {
  // Sleeps between looks and neither steps nor draws, because drawing would decode the picture on
  // this thread. After ten seconds the answer is false, so a stuck worker fails the test and does
  // not hang it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!texture->Ready() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return texture->Ready();
}

TEST_F(OffThread, APictureDecodedOrPaintedOnAWorkerOrWhenDrawnLooksAsOneMadeAtOnce) {
  AddBox(root, at::Fill(), kGreen);
  const Bitmap stripes = Stripes(64, 32);
  Image& shown = Show(MakeSprite("reference", stripes));
  const Bitmap expected = display::Capture();
  // Functions and not sprites, because each case below needs a picture that is not decoded yet.
  const std::function<SpritePtr()> makers[] = {
      [&] { return DecodeSprite("stripes", EncodePng(stripes)); },
      [&] { return PaintSprite("stripes", 64, 32, [] { return Stripes(64, 32); }); }};
  for (const auto& make : makers) {
    for (const bool heldBack : {false, true}) {
      std::optional<decoding::HoldBack> hold;
      // While a HoldBack lives the workers leave pictures undecoded, so the capture below has to
      // do the work itself.
      if (heldBack) hold.emplace();
      shown.sprite = make();
      ASSERT_TRUE(shown.sprite);
      // The size is known from the header or the painter's promise, before there are pixels.
      EXPECT_EQ(shown.sprite->size, (Vec2{64, 32}));
      // A held picture is asked once and must not be ready; a free one gets time to become ready.
      // Both must then give the same bytes as the reference.
      EXPECT_EQ(heldBack ? shown.sprite->texture->Ready() : ReadyWithinSeconds(shown.sprite->texture), !heldBack);
      EXPECT_EQ(display::Capture().rgba, expected.rgba) << heldBack;
    }
  }
  EXPECT_TRUE(lines.empty());
}

TEST_F(OffThread, ABrokenBodyDrawsNothingWithOneLogLine) {
  AddBox(root, at::Fill(), kGreen);
  const std::string png = EncodePng(Stripes(64, 32));
  // Half of the file still holds the header, so a sprite of the right size comes back and the
  // damage shows only when the body is decoded.
  const Image& shown = Show(DecodeSprite("torn", png.substr(0, png.size() / 2)));
  ASSERT_TRUE(shown.sprite);
  EXPECT_EQ(shown.sprite->size, (Vec2{64, 32}));
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(kGreen));
  // Each ColorAt captures anew, so the torn picture is drawn twice here and must still be logged
  // once.
  EXPECT_THAT(ColorAt({20, 10}), LooksLike(kGreen));
  EXPECT_THAT(lines, ElementsAre(HasSubstr("torn")));

  // Without a readable header there is no size to promise, so no sprite is made and the line is
  // logged at once.
  EXPECT_FALSE(DecodeSprite("letter", "\x89PNG\r\n\x1a\n but no header"));
  EXPECT_THAT(lines, ElementsAre(HasSubstr("torn"), HasSubstr("letter")));

  // A painter that gives another size than it promised.
  Show(PaintSprite("crooked", 64, 32, [] { return Stripes(32, 32); })).Owner().position = {0, 40};
  EXPECT_THAT(ColorAt({-20, 40}), LooksLike(kGreen));
  EXPECT_THAT(lines, ElementsAre(HasSubstr("torn"), HasSubstr("letter"), HasSubstr("crooked")));
}

TEST_F(OffThread, PicturesDroppedBeforeTheirDecodeLeaveNothing) {
  const int before = Texture::LiveCount();
  const std::string png = EncodePng(Stripes(512, 512));
  for (const bool heldBack : {false, true}) {
    std::optional<decoding::HoldBack> hold;
    if (heldBack) hold.emplace();
    std::vector<SpritePtr> sprites(12);
    for (SpritePtr& sprite : sprites) sprite = DecodeSprite("dropped", png);
    sprites.clear();
    // Checked while the hold of the second round still lives: dropping the sprites must free their
    // textures without waiting for the workers.
    EXPECT_EQ(Texture::LiveCount(), before);
  }
  // Lets leftover jobs run out first, so that a complaint from one of them would be in the list by
  // the next line.
  decoding::AwaitAll();
  EXPECT_TRUE(lines.empty());
}

TEST_F(OffThread, AFrameWaitsForItsPicturesWhileTheLastOneStaysShown) {
  AddBox(root, at::Fill(), kGreen);
  ASSERT_TRUE(display::Present());
  const Bitmap stripes = Stripes(64, 32);
  const std::function<SpritePtr()> makers[] = {
      [&] { return DecodeSprite("late", EncodePng(stripes)); },
      [&] { return PaintSprite("painted", 64, 32, [] { return Stripes(64, 32); }); }};
  for (const auto& make : makers) {
    Image& late = Show(SpritePtr());
    {
      // The inner scope ends the hold before AwaitAll, so that the workers can finish what it
      // waits for.
      const decoding::HoldBack hold;
      late.sprite = make();
      Step();
      // False means that the frame was not shown, because a picture in it has no pixels yet.
      EXPECT_FALSE(display::Present());
    }
    decoding::AwaitAll();
    EXPECT_TRUE(display::Present());
    // World y points up, so (-30, 14) in a box of 64 by 32 is pixel (2, 2) from the top left. That
    // is in a half-transparent blue square, and over green it gives (0, 0.5, 0.5).
    EXPECT_THAT(ColorAt({-30, 14}), LooksLike(Color{0, 0.5f, 0.5f}));
    Destroy(late.Owner());
  }

  // Not for long: then the frame decodes what it lacks itself.
  const decoding::HoldBack hold;
  Image& later = Show(DecodeSprite("later", EncodePng(stripes)));
  later.Owner().position = {100, 0};
  EXPECT_FALSE(display::Present());
  // The refused frame above began the waiting, and 250 ms is longer than a frame is put off. The
  // hold is still in place, so no worker can have decoded the picture.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_TRUE(display::Present());
  EXPECT_TRUE(later.sprite->texture->Ready());
}

TEST_F(OffThread, TheWaitResumesOnceThePicturesAreDecoded) {
  auto& owner = root.Add<Image>();
  const SpritePtr ready = MakeSprite("ready", Stripes(8, 8));
  // A null texture counts as decoded, and with nothing left to wait for the routine ends within
  // Start, before a frame passes.
  EXPECT_TRUE(owner.Start(Await(UntilDecoded({ready->texture, nullptr}))).Done());

  // Optional, so that the hold can be ended in the middle of the test.
  std::optional<decoding::HoldBack> hold(std::in_place);
  const SpritePtr pending = DecodeSprite("pending", EncodePng(Stripes(64, 32)));
  const Task waiting = owner.Start(Await(UntilDecoded({ready->texture, pending->texture})));
  Step(5);
  EXPECT_FALSE(waiting.Done());
  hold.reset();
  decoding::AwaitAll();
  // Decoding alone does not resume the routine; the next frame does.
  Step();
  EXPECT_TRUE(waiting.Done());
}

TEST_F(OffThread, ALargePictureUnseenForTenSecondsIsReadAgainWhenShown) {
  using enum Texture::FileLife;
  struct Case {
    int side;
    bool shownAtOnce;
    // Asking whether a texture is ready counts as use. With 500, the request at frame 500 leaves
    // only 101 unasked frames up to the 601st, too few to drop the pixels.
    int askedEvery;  // frames, or 0
    // Reads of the file in total, with the one for the last capture: 2 means that the pixels were
    // given back and fetched again.
    int reads;
    Texture::FileLife life = kLasting;
  };
  // A file that may change by then, such as a bundle's, keeps its pixels.
  const Case cases[] = {
      {512, false, 0, 2}, {512, true, 0, 1}, {512, false, 500, 1}, {256, false, 0, 1}, {512, false, 0, 1, kMayChange}};
  AddBox(root, at::Fill(), kGreen);
  for (const Case& test : cases) {
    const Bitmap stripes = Stripes(test.side, test.side);
    Image& image = Show(MakeSprite("reference", stripes));
    const Bitmap expected = display::Capture();

    const std::string png = EncodePng(stripes);
    // Atomic because the reader may run on a worker while this thread compares the count. The
    // reader refers to png and reads, so both are declared ahead of the sprite.
    std::atomic<int> reads = 0;
    const SpritePtr sprite = DecodeSprite(
        "file", *ReadPictureHeader(png),
        [&] {
          ++reads;
          return std::optional(png);
        },
        test.life);
    ASSERT_TRUE(ReadyWithinSeconds(sprite->texture));
    image.sprite = test.shownAtOnce ? sprite : nullptr;
    display::Present();
    image.sprite = nullptr;
    // Ten seconds are 600 frames; the 601st is past the limit.
    for (int frame = 1; frame <= 601; ++frame) {
      Step();
      display::Present();
      if (test.askedEvery && frame % test.askedEvery == 0) sprite->texture->Ready();
    }
    // Nothing is read again while the picture is unseen. The second read belongs to the capture
    // below, which needs the pixels at once.
    EXPECT_EQ(reads, 1) << test.side;
    image.sprite = sprite;
    EXPECT_EQ(display::Capture().rgba, expected.rgba) << test.side;
    EXPECT_EQ(reads, test.reads) << test.side << test.shownAtOnce << test.askedEvery;
    Destroy(image.Owner());
    Step();
  }
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace orchard
