/*
 * Builds a page of widgets in the fixture's constructor, then drives it by touch, pad and keys and
 * reads back what the player would see or hear. Sounds and button actions are appended to one
 * shared list, so its order is the order in which things happened. The two tests of rounded
 * pictures leave the page alone: they make shapes of their own and read the bitmaps behind them,
 * which may be painted on another thread and so must be waited for.
 */
#include "ui/kit/kit.h"

#include <chrono>
#include <thread>

#include "drive/view.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/texture_storage.h"
#include "engine/toolkit/focus.h"
#include "support/scene_test.h"

namespace orchard {
namespace {

// Stands both on the card and in the pop-up. The texts run Japanese, English, German, French, an
// order the language loop further down does not share.
constexpr Caption kGreeting{"林檎の花が咲くころ、クイルムーア館に一通の手紙が届きました。「ようこそ、果樹園へ。」",
                            "When the apple trees flower, a letter comes to Quillmoor House. “Welcome to the orchard.”",
                            "Wenn die Apfelbäume blühen, kommt ein Brief ins Gästehaus. „Willkommen im Obstgarten.“",
                            "Quand les pommiers fleurissent, une lettre arrive. « Bienvenue au verger. »"};

// One page with a piece of each kind.
class Kit : public SceneTest {
 protected:
  Kit() {
    Object& page =
        kit::TitledPage(screen, "Quillmoor House", [this] { events.push_back("back"); }, "backdrop/orchard", 0.5f);
    Object& card = kit::Card(page, "Form", at::Top(16, 440, kit::kMargin));
    kit::Label(card, "Greeting", kGreeting, at::Top(16, 88, 24));
    kit::Ornament(card, at::Top(108, 16, 160));
    kit::Field(card, "Name", "Your name", at::TopLeft(24, 136, 360, kit::kTouch));
    kit::Choice(card, "Season", {"Spring", "Summer", "Autumn"}, at::TopRight(24, 136, 232, kit::kTouch));
    kit::Slide(card, "Volume", at::TopLeft(16, 240, 376, kit::kTouch)).SetValue(0.5f);
    kit::CheckBox(card, "Voices", "Voices", at::TopRight(24, 240, 232, kit::kTouch)).SetOn(true);
    kit::Progress(card, "Progress", at::BottomLeft(40, 52, 240, 16), kit::kLeaf).share = 0.6f;
    kit::Amount(card, "Gems", kit::kGems, at::BottomRight(184, 36, 160, 48)).text = "120";
    kit::Tag(card, "Sale", "Sale", at::BottomRight(24, 40, 136, 40));
    list = kit::List(page, "Letters", at::Fill(0, 464, 0, 144));
    for (int i = 1; i <= 8; ++i) AddLetter("Letter" + std::to_string(i));
    Object& row = kit::Row(page, "Actions", at::Bottom(kit::kMargin, kit::kTouch));
    kit::SecondaryButton(row, "Ask", caption::next, [this] { Ask(); });
    send = kit::PrimaryButton(row, "Send", caption::confirm, [this] { events.push_back("send"); }, kit::kButtonSize,
                              {.icon = "mail"});
    // The player is shared by the whole kit, so this fixture has to point it at its own list
    // before a test taps anything.
    kit::soundPlayer = [this](const std::string& name) { events.push_back(name); };
    game.Wait(2);
  }

  // The action copies the name, because it runs long after the reference passed in here has gone.
  void AddLetter(const std::string& name) {
    const auto cell = kit::Cell(*list->content, name, {.action = [this, name] { events.push_back(name); }});
    cell.title.text = name;
    cell.detail.text = "From the orchard keeper";
    kit::Badge(cell.root, "New");
  }

  // The pop-up hangs on the screen, not on the page it covers. Its button destroys the pop-up it
  // stands in, and holds a handle by value since the local popUp ends with this method.
  void Ask() {
    const auto popUp = kit::PopUp(screen, "Question", "A letter", {.size = {600, 480}});
    kit::ScrollText(popUp, "Text", kGreeting, at::Fill());
    kit::PrimaryButton(popUp.footer, "Yes", caption::yes, [root = Handle<Object>(popUp.root)] { Destroy(root); });
  }

  // Samples 130 to the right of the button's centre, to read its face and not the letters of its
  // label. A button less than 260 wide would put that point outside itself.
  Color ColourBesideLabel(std::string_view button) const {
    const Vec2 centre = game.CentreOf(button);
    return game.Picture().At(static_cast<int>(centre.x) + 130, static_cast<int>(centre.y));
  }

  std::vector<std::string> events;
  // Handles, not references, as both are filled only in the constructor's body.
  Handle<ScrollView> list;
  Handle<Button> send;
};

// Adds up the differences of red, green and blue, so all three together may be off by less than
// 0.03, or about 7 steps of 255. Alpha is not compared.
MATCHER_P(LooksLike, colour, "") {
  return std::abs(arg.r - colour.r) + std::abs(arg.g - colour.g) + std::abs(arg.b - colour.b) < 0.03f;
}

// A rounded shape's picture is drawn from one half, or one quarter, and where it is wholly inside the shape or its
// hole.
TEST_F(Kit, RoundedPicturesAreEvenAndTheirShadowFallsBelow) {
  const kit::Finish finishes[] = {{.radius = 23},
                                  {.radius = kit::kRound},
                                  {.radius = 9, .stroke = 2},
                                  {.radius = 27, .shadow = true},
                                  {.radius = 33, .stroke = 1.5f}};
  for (const kit::Finish& finish : finishes) {
    Image& face = kit::Shape(screen, "Face", at::Size(200, 122), kWhite, finish);
    // The mesh itself is not needed here: the call comes before the sprite is read, and
    // AwaitDecoded before the bitmap is.
    face.CurrentMesh();
    render::AwaitDecoded(face.sprite->texture->GetStorage());
    const Bitmap& bitmap = face.sprite->texture->GetStorage().bitmap;
    // Stops the test here if the size is wrong, because the lambda below indexes the bytes without
    // a check.
    ASSERT_EQ(bitmap.rgba.size(), static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    // Pixels lie row by row with four bytes each, alpha last.
    const auto alpha = [&](int x, int y) { return bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3]; };
    // The width serves as the height too, so the loops count on a square picture although the face
    // is 200 by 122.
    const int side = bitmap.width;
    const int middle = side / 2;
    int uneven = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // Left must mirror right in every picture, but top mirrors bottom only without a shadow.
        // Counting the mismatches gives one message a finish instead of one a pixel.
        uneven += alpha(x, y) != alpha(side - 1 - x, y) || (!finish.shadow && alpha(x, y) != alpha(x, side - 1 - y));
      }
    }
    EXPECT_EQ(uneven, 0) << finish.radius;
    // A stroked shape is hollow in the middle, a filled one is opaque there.
    EXPECT_EQ(alpha(middle, middle), finish.stroke > 0 ? 0 : 255) << finish.radius;
    // Just inside the top edge; the picture reaches a unit beyond the shape, or its shadow's 16.
    const float reach = finish.shadow ? 16 : 1;
    // There are two pixels to a unit. With a stroke of 2 the shape starts at row 2 and its line
    // covers rows 2 to 5, so row 2 + 2 = 4 lies in the line; with a shadow the shape starts at row
    // 32.
    EXPECT_EQ(alpha(middle, static_cast<int>(2 * reach + finish.stroke)), 255) << finish.radius;
    EXPECT_EQ(alpha(0, 0), 0) << finish.radius;
    // Two units beyond the top edge and the bottom one.
    const int above = static_cast<int>(2 * reach) - 4;
    // With a shadow the row is 2 * 16 - 4 = 28, compared with the 28th from the bottom. Without
    // one it would be -2, outside the picture, so the condition also guards the index.
    if (finish.shadow) EXPECT_GT(alpha(middle, side - 1 - above), alpha(middle, above) + 20);
    Destroy(face.Owner());
  }
}

// A worker paints a rounded shape's picture byte for byte as the main thread always painted it, and so does a stepped
// run at once: the digests are of pictures painted on the main thread.
TEST_F(Kit, RoundedPicturesKeepTheirPixelsWhereverTheyArePainted) {
  struct Case {
    kit::Finish finish;
    // Chooses between painting on a worker and painting at once; both kinds are held to digests of
    // the same origin.
    bool onAWorker;
    // A hash of the whole bitmap: altering a single byte of it changes the digest, so a deliberate
    // change to the painting needs new numbers here.
    uint64_t digest;
  };
  const Case cases[] = {{{.radius = 23}, true, 7289432219784457733u},
                        {{.radius = kit::kRound}, false, 4194444378945148645u},
                        {{.radius = 9, .stroke = 2}, true, 10229638171797582981u},
                        {{.radius = 33, .stroke = 1.5f}, false, 16826189392707342853u},
                        {{.radius = 27, .shadow = true}, true, 15467490439585171781u},
                        {{.radius = 14, .shadow = true}, false, 10836165367186491749u},
                        {{.radius = 12, .shadow = true, .stroke = 2}, true, 7172696134469128685u},
                        {{.radius = 6, .shadow = true, .stroke = 1}, false, 8453889349096163717u}};
  for (const Case& painted : cases) {
    // Has to be set before the shape is made, or the picture could be painted in the mode of the
    // case before.
    decoding::SetAtOnce(!painted.onAWorker);
    Image& face = kit::Shape(screen, "Face", at::Size(200, 122), kWhite, painted.finish);
    face.CurrentMesh();
    const TexturePtr& texture = face.sprite->texture;
    // Real time, not game frames, because the worker runs on its own. After ten seconds the loop
    // gives up and the assertion below fails, so a stuck worker cannot hang the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!texture->Ready() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(texture->Ready());
    // 64-bit FNV-1a: each byte is mixed in by exclusive or, then multiplied, and the unsigned
    // product wraps by definition. The order of the bytes counts, not just their values.
    uint64_t digest = 14695981039346656037u;
    for (const uint8_t byte : texture->GetStorage().bitmap.rgba) digest = (digest ^ byte) * 1099511628211u;
    EXPECT_EQ(digest, painted.digest) << painted.finish.radius;
    Destroy(face.Owner());
  }
  // The mode outlives the test. The last case happens to leave it at once already, but only
  // through its place in the table.
  decoding::SetAtOnce(true);
}

// Each of the four presses adds its sound before its action. Circle comes right after the tap on
// Send and presses it again, hence the same pair twice at the end.
TEST_F(Kit, ButtonsSoundThenActByPointerAndPad) {
  game.Tap("Back");
  game.Tap("Letter8");
  game.Tap("Send");
  game.Pad("Circle");
  EXPECT_THAT(events, testing::ElementsAre("sysse_cancel", "back", "sysse_ok", "Letter8", "sysse_ok", "send",
                                           "sysse_ok", "send"));
}

// The colour is read before, during and after, so the test also fails if the button stays misty
// once it is enabled again.
TEST_F(Kit, ADisabledButtonTurnsToMistAndIgnoresTaps) {
  EXPECT_THAT(ColourBesideLabel("Send"), LooksLike(kit::kBlossom));
  send->interactable = false;
  game.TapAt(game.CentreOf("Send"));
  EXPECT_THAT(ColourBesideLabel("Send"), LooksLike(kit::kMist));
  EXPECT_THAT(events, testing::IsEmpty());
  send->interactable = true;
  game.TapAt({1, 1});
  EXPECT_THAT(ColourBesideLabel("Send"), LooksLike(kit::kBlossom));
}

// The dimming is read at the same point of Send as its normal colour, and red must drop by more
// than 0.2. Return then runs the action of Yes, which destroys the pop-up and leaves Send free to
// be tapped.
TEST_F(Kit, APopUpDimsThePageAndKeepsPointerAndKeysToItself) {
  game.Tap("Ask");
  game.Wait(10);
  EXPECT_FALSE(game.CanTap("Send"));
  EXPECT_LT(ColourBesideLabel("Send").r, kit::kBlossom.r - 0.2f);
  // With the pop-up open, the arrow has to land on its own button and not on one of the page
  // beneath.
  game.Key("down");
  EXPECT_EQ(focus::Current(), &game.Find("Yes"));
  EXPECT_TRUE(game.Sees("Yes/FocusRing"));
  game.Key("return");
  EXPECT_TRUE(game.CanTap("Send"));
}

TEST_F(Kit, CaptionsFollowTheLanguageAndFit) {
  for (const int language : {Config::kJapanese, Config::kGerman, Config::kFrench, Config::kEnglish}) {
    Config::languageType = language;
    // The labels get one frame to take up the new language before they are read.
    game.Wait();
    EXPECT_EQ(game.TextOf("Greeting"), kGreeting.Now());
    EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
  }
}

// The eight letters from the constructor keep the notice hidden at first; it appears by the frame
// after the last of them is gone.
TEST_F(Kit, AListSaysSoWhenItIsEmpty) {
  EXPECT_FALSE(game.Sees("Letters/Empty"));
  list->content->DestroyChildren();
  game.Wait();
  EXPECT_TRUE(game.Sees("Letters/Empty"));
}

}  // namespace
}  // namespace orchard
