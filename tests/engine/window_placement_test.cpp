/*
 * Checks how a wanted window size is fitted to a desktop, where the window's corner goes, and when
 * a resize has to be requested again. A size first passes through FittingSize; the result goes
 * with the window's present position to PlacedCorner or to a KeptMiddle, and SizeRequest judges
 * the sizes that are then seen from frame to frame. Here y grows downwards and a corner belongs to
 * the content, so the title bar lies above the corner and needs its own room.
 */
#include "engine/graphics/window_placement.h"

#include <gmock/gmock.h>

#include <vector>

namespace orchard::render {
namespace {

using Verdict = SizeRequest::Verdict;

constexpr Vec2 kForm{1280, 720};
constexpr Vec2 kPhone{397, 707};
const Desktop kLaptop{.usable = {{0, 0}, {1366, 768}}, .titleBar = 28};

Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

TEST(WindowPlacement, AFormComesBackWholeOnTheDesktopWhereverThePhoneWindowStood) {
  struct Case {
    const char* what;
    Rect current;
    Desktop desktop;
    Vec2 size;
    Vec2 corner;
  };
  const Desktop small{.usable = {{0, 0}, {1024, 768}}, .titleBar = 28};
  // Under the title bar 712 points remain, so the form shrinks in proportion: 1280 * 712 / 720 =
  // 1265.8, cut to 1265.
  const Desktop low{.usable = {{0, 0}, {1366, 740}}, .titleBar = 28};
  // The usable area does not start at the origin, so a limit that forgot its min corner would show
  // here.
  const Desktop second{.usable = {{1366, 40}, {3286, 1120}}, .titleBar = 28};
  for (const auto& [what, current, desktop, size, corner] : std::vector<Case>{
           {"the phone window in the middle", At({484, 30}, kPhone), kLaptop, kForm, {42, 28}},
           {"the phone window at the right edge", At({969, 50}, kPhone), kLaptop, kForm, {86, 43}},
           {"a window already of that size stays", At({40, 30}, kForm), kLaptop, kForm, {40, 30}},
           {"a desktop narrower than the form", At({313, 50}, kPhone), small, {1024, 576}, {0, 115}},
           {"a desktop too low for the form and its title bar", At({484, 30}, kPhone), low, {1265, 712}, {50, 28}},
           {"a second display", At({2000, 300}, kPhone), second, kForm, {1558, 293}},
       }) {
    const Vec2 fitted = FittingSize(kForm, desktop);
    EXPECT_EQ(fitted, size) << what;
    // The new window is centred on the old middle, cut to whole points and pushed inside the
    // desktop. In the first case the middle is (682.5, 383.5), which gives (42.5, 23.5); x is cut
    // to 42, and y rises to 28 to make room for the title bar.
    const Vec2 placed = PlacedCorner(current.Centre(), fitted, desktop);
    EXPECT_EQ(placed, corner) << what;
    EXPECT_GE(placed.y - desktop.titleBar, desktop.usable.min.y) << what << ": the title bar stays reachable";
    EXPECT_LE(placed.x + fitted.x, desktop.usable.max.x) << what;
  }
}

TEST(WindowPlacement, ThePhoneWindowKeepsTheMiddleOfTheForm) {
  const Vec2 corner = PlacedCorner(At({42, 28}, kForm).Centre(), kPhone, kLaptop);
  EXPECT_EQ(corner, Vec2(483, 34));
}

TEST(WindowPlacement, PreviewsOnASmallDesktopLeaveTheFormWhereItWas) {
  const Desktop small{.usable = {{0, 0}, {1024, 768}}, .titleBar = 23, .left = 1, .right = 1, .bottom = 5};
  const Vec2 form = FittingSize(kForm, small);
  const Vec2 phone = FittingSize(kPhone, small);
  // Centring on the present window alone would lose half a point at a swap. The form is 574 high,
  // so at y 100 its middle is 387; the phone window goes to 33, whose middle is 386.5, and from
  // there the form would land on 99.
  KeptMiddle middle;
  Rect window = At({100, 100}, form);
  window = At(middle.Corner(window, form, small), form);
  const Rect first = window;
  for (int preview = 0; preview < 20; ++preview) {
    window = At(middle.Corner(window, phone, small), phone);
    ASSERT_TRUE(small.Holds(window)) << preview;
    window = At(middle.Corner(window, form, small), form);
  }
  EXPECT_EQ(window, first) << "the form has not crept";
  // Moved by its author, the window keeps the new middle.
  window = At({3, 40}, form);
  window = At(middle.Corner(window, phone, small), phone);
  // The middle is 514 although the form reaches past the right edge; the phone's corner of 315.5
  // is cut to 315, hence the tolerance of 0.5. Height is left out because the title bar pushes the
  // tall phone window down.
  EXPECT_NEAR(window.Centre().x, At({3, 40}, form).Centre().x, 0.5);
}

TEST(WindowPlacement, TheBordersAtTheSidesAndBelowStayOnTheDesktop) {
  const Desktop framed{.usable = {{0, 0}, {1024, 768}}, .titleBar = 23, .left = 4, .right = 4, .bottom = 6};
  const Vec2 size = FittingSize(kForm, framed);
  EXPECT_EQ(size, Vec2(1016, 571));
  // Where a window manager puts a form that comes back from a maximised window: low on the desktop.
  const Vec2 corner = PlacedCorner(At({0, 300}, size).Centre(), size, framed);
  // The lowest y that leaves room for the bottom border is 768 - 6 - 571 = 191, and the left
  // border moves x from 0 to 4.
  EXPECT_EQ(corner, Vec2(4, 191));
  EXPECT_TRUE(framed.Holds(At(corner, size)));
  EXPECT_FALSE(framed.Holds(At({4, 192}, size))) << "a point lower, its bottom border leaves the desktop";
  EXPECT_FALSE(framed.Holds(At({0, 191}, size))) << "its left border too";
}

// What the engine does on each frame after asking, as a window manager answers.
std::vector<Verdict> Follow(const std::vector<std::pair<double, Vec2>>& seen, bool fillsDesktop = false) {
  // The request starts at second 0, so the times in a case count from it, and no case inherits
  // another's tries.
  SizeRequest request(kForm, 0);
  std::vector<Verdict> verdicts;
  verdicts.reserve(seen.size());
  for (const auto& [seconds, size] : seen) verdicts.push_back(request.Judge(size, fillsDesktop, seconds));
  return verdicts;
}

TEST(WindowPlacement, ARequestIsMadeAgainWhileTheWindowManagerAnswersWithAnotherSize) {
  using testing::ElementsAre;
  EXPECT_THAT(Follow({{0.1, kForm}, {1.0, kForm}, {3.0, kForm}}),
              ElementsAre(Verdict::kWatching, Verdict::kWatching, Verdict::kSettled))
      << "answered at once";
  EXPECT_THAT(Follow({{0.1, kForm}, {0.8, kPhone}, {0.9, kPhone}, {1.2, kForm}}),
              ElementsAre(Verdict::kWatching, Verdict::kAskAgain, Verdict::kWatching, Verdict::kWatching))
      << "a late answer with the phone window's size, which was given time to be answered";
  EXPECT_THAT(Follow({{0.1, kPhone}, {0.3, kPhone}}), ElementsAre(Verdict::kWatching, Verdict::kAskAgain))
      << "the old size, before the window manager had time to answer";
  // The request made at the start counts as the first of the three, so kAskAgain comes back twice
  // before the judge gives in.
  EXPECT_THAT(Follow({{0.3, kPhone}, {0.6, kPhone}, {0.9, kPhone}, {1.2, kPhone}}),
              ElementsAre(Verdict::kAskAgain, Verdict::kAskAgain, Verdict::kSettled, Verdict::kSettled))
      << "a window manager that refuses keeps its size after three requests";
  EXPECT_THAT(Follow({{0.5, {1279, 721}}}), ElementsAre(Verdict::kWatching)) << "rounded by a point";
  EXPECT_THAT(Follow({{3.5, kPhone}}), ElementsAre(Verdict::kSettled)) << "the author's own resizing, later";
  EXPECT_THAT(Follow({{0.5, {1366, 740}}}, true), ElementsAre(Verdict::kSettled)) << "maximised";
  EXPECT_THAT(Follow({{0.05, {1366, 740}}}, true), ElementsAre(Verdict::kWatching))
      << "still telling of the maximised state that a form leaves";
}

TEST(WindowPlacement, AWindowOfTheRightSizeThatDoesNotLieWholeOnTheDesktopIsPlacedAgain) {
  SizeRequest request(kForm, 0);
  // The last argument tells whether the window lies whole on the desktop; a matching size alone is
  // not enough.
  EXPECT_EQ(request.Judge(kForm, false, 0.5, false), Verdict::kAskAgain) << "left where it stood when maximised";
  EXPECT_EQ(request.Judge(kForm, false, 0.6, true), Verdict::kWatching);
}

}  // namespace
}  // namespace orchard::render
