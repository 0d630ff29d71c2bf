#include "assets/download/download_sizes.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/language.h"
#include "core/written_forms.h"

namespace orchard {
namespace {

constexpr int64_t kKilobyte = 1024;
constexpr int64_t kMegabyte = kKilobyte * kKilobyte;

// Japanese and English write a number and its unit as the download's texts always have; German and French join them
// with a space that does not break, as they do before a percent sign.
constexpr Caption kBeforeUnit{" ", " ", "\u00A0", "\u00A0"};
constexpr Caption kMegabytes{"MB", "MB", "MB", "Mo"};
constexpr Caption kKilobytes{"KB", "KB", "KB", "Ko"};
constexpr Caption kBytes{"Byte", "bytes", "Byte", "octets"};
constexpr Caption kDecimalMark{".", ".", ",", ","};

std::string Decimal(double value) {
  std::string written = fmt::format("{:.2f}", value);
  std::ranges::replace(written, '.', kDecimalMark.Now().front());
  return written;
}

std::string InUnitOf(int64_t total, int64_t bytes) {
  if (total >= kMegabyte) {
    return Decimal(static_cast<double>(bytes) / kMegabyte) + kBeforeUnit.Now() + kMegabytes.Now();
  }
  if (total >= kKilobyte) {
    return Decimal(static_cast<double>(bytes) / kKilobyte) + kBeforeUnit.Now() + kKilobytes.Now();
  }
  return std::to_string(bytes) + kBeforeUnit.Now() + kBytes.Now();
}

}  // namespace

std::string SizeText(int64_t bytes) { return InUnitOf(bytes, bytes); }

std::string SizeQuestion(int64_t total) { return "Download size：" + SizeText(total); }

std::string ProgressLine(int64_t received, int64_t total) {
  const int64_t percent = total > 0 ? received * 100 / total : 0;
  return fmt::format("{} {} / {}", ShownPercent(percent), InUnitOf(total, received), InUnitOf(total, total));
}

float ShareReceived(int64_t received, int64_t total) {
  return total > 0 ? std::min(static_cast<float>(received) / static_cast<float>(total), 1.0f) : 0;
}

}  // namespace orchard
