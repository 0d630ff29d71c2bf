// Eight numbered switches that fit one byte.
#pragma once

namespace orchard {

enum BitFlag {
  BIT_FLAG_1 = 1,
  BIT_FLAG_2 = 2,
  BIT_FLAG_3 = 4,
  BIT_FLAG_4 = 8,
  BIT_FLAG_5 = 16,
  BIT_FLAG_6 = 32,
  BIT_FLAG_7 = 64,
  BIT_FLAG_8 = 128,
};

// 0 for a number outside 1 to 8.
constexpr int BitFLAGForNum(int num) { return num >= 1 && num <= 8 ? BIT_FLAG_1 << (num - 1) : 0; }

}  // namespace orchard
