// What every fuzzer needs once: the game's services on a temporary data folder, with nothing logged.
#pragma once

#include <cstdint>
#include <string_view>

#include "drive/rehearsal.h"

namespace orchard {

inline std::string_view BytesOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline Driver& PrepareFuzzing() {
  static Driver& game = StartRehearsals();
  return game;
}

}  // namespace orchard
