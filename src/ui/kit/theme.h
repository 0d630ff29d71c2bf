// The colours, measures and letterings that every screen shares.
#pragma once

#include <array>

#include "engine/text/text.h"

namespace orchard::kit {

constexpr Color kPaper = Color::Rgb(0xFFF9F2);
constexpr Color kInk = Color::Rgb(0x003F69);
constexpr Color kBlossom = Color::Rgb(0xC9456B);
constexpr Color kLeaf = Color::Rgb(0x3F8468);
constexpr Color kGold = Color::Rgb(0xD9A441);
constexpr Color kMist = Color::Rgb(0xE9E2F0);
constexpr Color kFadedInk = Color::Rgb(0x587891);
constexpr Color kPetal = Color::Rgb(0xFBE3E8);
constexpr Color kDim = Color::Rgb(0x0A1C30, 0.6f);

// For characters 1 to 6; any other number gives the blossom.
constexpr Color Accent(int character) {
  constexpr std::array<uint32_t, 6> kAccents{0xD9793B, 0x4A6FB5, 0xE0A526, 0x8468B8, 0xD1504F, 0x2F8F8A};
  // The range is checked before the subtraction, so 0, which the face tabs use for "All", never
  // reaches the array.
  return character >= 1 && character <= 6 ? Color::Rgb(kAccents[character - 1]) : kBlossom;
}

constexpr float kGap = 16;
constexpr float kMargin = 32;
constexpr float kRadius = 20;
// The side of the square icon buttons and the height of button rows and word tabs; insets
// elsewhere are worked out from it.
constexpr float kTouch = 88;
// What the persistent bars cover.
constexpr float kHeaderHeight = 176;
constexpr float kFooterHeight = 128;

// Canvas sort orders; screens have 0.
constexpr int kBarOrder = 100;
// Open pop-ups count upwards from here and stop at 499, so the distance to the dialogs is room for
// 300 different orders.
constexpr int kPopUpOrder = 200;
constexpr int kDialogOrder = 500;
constexpr int kSystemSheetOrder = 600;
constexpr int kEffectOrder = 900;

// The methods return changed copies, so they can be chained from a constant, as in
// `kStrong.Sized(24).Centred()`, and leave it as it was. They list the members by position: a new
// member or another order means changing each of them.
struct Style {
  Font font = Font::kSans;
  float size = 26;
  Color color = kInk;
  Align align = Align::kStart;
  Align verticalAlign = Align::kCentre;

  constexpr Style Sized(float newSize) const { return {font, newSize, color, align, verticalAlign}; }
  constexpr Style In(Color newColor) const { return {font, size, newColor, align, verticalAlign}; }
  constexpr Style Centred() const { return {font, size, color, Align::kCentre, verticalAlign}; }
  constexpr Style Right() const { return {font, size, color, Align::kEnd, verticalAlign}; }
  // Changes the vertical alignment alone, where the start is the upper edge.
  constexpr Style Top() const { return {font, size, color, align, Align::kStart}; }
};

constexpr Style kDisplay{Font::kSerif, 52, kInk, Align::kCentre};
constexpr Style kTitle{Font::kSerif, 36, kInk, Align::kCentre};
// Members left out take the defaults of Style, here ink, aligned to the start and centred
// vertically.
constexpr Style kHeading{Font::kSerif, 30};
constexpr Style kBody{Font::kSans, 26};
constexpr Style kStrong{Font::kSansBold, 26};
constexpr Style kNote{Font::kSans, 24, kFadedInk};

}  // namespace orchard::kit
