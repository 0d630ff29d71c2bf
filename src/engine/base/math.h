// Points, rectangles, colours and plane transforms. Everything is 32-bit, and y points up.
#pragma once

#include <cmath>
#include <cstdint>

namespace orchard {

constexpr float kPi = 3.14159265358979f;
constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
// Not a number fails both tests, so it comes back unchanged.
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
// `share` is not clamped: Lerp(10, 20, 1.5) gives 25. Callers that must stay between the ends pass
// it through Clamp01 first.
constexpr float Lerp(float from, float to, float share) { return from + (to - from) * share; }

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // Multiplies axis by axis; this is not a dot product.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Axis 0 is x and any other index is y; nothing checks the range. The result is a reference, so
  // code that loops over the axes can write through it.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  // std::hypot would guard against overflow, slowly.
  float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

// Degrees about each axis. The plane is seen head-on, so a turn about x or y foreshortens.
struct Angles {
  float x = 0;
  float y = 0;
  float z = 0;

  // Compares the numbers, not the directions: 0 and 360 differ. Sums are not wrapped either, so
  // 350 + 20 stays 370.
  friend constexpr bool operator==(Angles, Angles) = default;
  friend constexpr Angles operator+(Angles a, Angles b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Angles operator-(Angles a, Angles b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
};

// The order left, top, right, bottom matters wherever the four are given as a plain list.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float each) { return {each, each, each, each}; }
  friend constexpr bool operator==(Insets, Insets) = default;
};

// With y pointing up, `min` is the lower left corner and `max` the upper right. Nothing enforces
// that order; a rectangle turned inside out counts as empty.
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // The lower edges belong to the rectangle and the upper ones do not, so a point on the border
  // between two neighbours lies in just one of them.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& other) const;
  friend constexpr bool operator==(Rect, Rect) = default;
};

// Not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and b
  // = 0.
  static constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
            static_cast<float>(hex & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(Color, Color) = default;
  // Tints channel by channel, alpha included; white leaves the other colour as it was.
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

// Each channel moves by itself, so halfway from kClear to kWhite is a half-transparent grey. To
// fade without darkening, start from the same colour with alpha 0.
constexpr Color Lerp(Color from, Color to, float share) {
  return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
}

// Maps one plane into another: where the unit axes and the origin land.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, Angles rotation, Vec2 scale);
  // Leaves out the origin, as suits offsets and sizes, which must not move with the plane.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  // The inner transform applies first. If the outer one doubles and has its origin at (10, 0), an
  // inner origin of (3, 4) lands at (16, 8).
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  // The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  // A collapsed transform has no inverse; every point then maps to the origin.
  Affine Inverse() const;
};

}  // namespace orchard
