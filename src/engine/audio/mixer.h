// A tree of volume groups, turned up and down through named parameters in decibels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

inline constexpr float kSilentDecibels = -80;

struct MixerGroup {
  std::string name;
  std::string parameter;
  float decibels = 0;
  std::shared_ptr<const MixerGroup> parent;

  // The factor that this group and those above it apply together.
  float Gain() const;
};

using MixerGroupPtr = std::shared_ptr<const MixerGroup>;

class Mixer {
 public:
  // Reads the tree described in docs/formats.md. A faulty one is logged and gives a mixer without groups.
  static Mixer FromJson(std::string_view name, std::string_view json);

  // The first group of that name, or null.
  MixerGroupPtr FindGroup(std::string_view name) const;

  // The value is kept between kSilentDecibels and 0. False when no group has that parameter.
  bool SetDecibels(std::string_view parameter, float decibels);
  std::optional<float> Decibels(std::string_view parameter) const;

 private:
  MixerGroup* GroupOf(std::string_view parameter) const;

  std::vector<std::shared_ptr<MixerGroup>> groups_;
};

}  // namespace orchard
