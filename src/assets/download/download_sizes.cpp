#include "assets/download/download_sizes.h"

#include <fmt/core.h>

#include <algorithm>

namespace orchard {
namespace {

constexpr int64_t kKilobyte = 1024;
constexpr int64_t kMegabyte = kKilobyte * kKilobyte;

std::string InUnitOf(int64_t total, int64_t bytes) {
  if (total >= kMegabyte) return fmt::format("{:.2f} MB", static_cast<double>(bytes) / kMegabyte);
  if (total >= kKilobyte) return fmt::format("{:.2f} KB", static_cast<double>(bytes) / kKilobyte);
  return fmt::format("{} Byte", bytes);
}

}  // namespace

std::string SizeText(int64_t bytes) { return InUnitOf(bytes, bytes); }

std::string SizeQuestion(int64_t total) { return "Download size：" + SizeText(total); }

std::string ProgressLine(int64_t received, int64_t total) {
  const int64_t percent = total > 0 ? received * 100 / total : 0;
  return fmt::format("{}% {} / {}", percent, InUnitOf(total, received), InUnitOf(total, total));
}

float ShareReceived(int64_t received, int64_t total) {
  return total > 0 ? std::min(static_cast<float>(received) / static_cast<float>(total), 1.0f) : 0;
}

}  // namespace orchard
