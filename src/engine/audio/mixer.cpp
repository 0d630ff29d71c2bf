#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace orchard {
namespace {

using Groups = std::vector<std::shared_ptr<MixerGroup>>;

void AddGroups(const nlohmann::json& node, MixerGroupPtr parent, Groups& groups) {
  const auto group = std::make_shared<MixerGroup>(MixerGroup{.name = node.at("name").get<std::string>(),
                                                             .parameter = node.value("parameter", ""),
                                                             .parent = std::move(parent)});
  groups.push_back(group);
  if (!node.contains("children")) return;
  for (const auto& child : node["children"]) AddGroups(child, group, groups);
}

}  // namespace

float MixerGroup::Gain() const {
  if (decibels <= kSilentDecibels) return 0;
  return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1);
}

Mixer Mixer::FromJson(std::string_view name, std::string_view json) {
  try {
    Mixer mixer;
    AddGroups(nlohmann::json::parse(json), nullptr, mixer.groups_);
    return mixer;
  } catch (const nlohmann::json::exception& error) {
    log::Warning("The mixer \"{}\" cannot be read: {}", name, error.what());
    return {};
  }
}

MixerGroupPtr Mixer::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find(groups_, name, &MixerGroup::name);
  return found == groups_.end() ? nullptr : *found;
}

bool Mixer::SetDecibels(std::string_view parameter, float decibels) {
  MixerGroup* group = GroupOf(parameter);
  if (group) group->decibels = std::isnan(decibels) ? kSilentDecibels : std::clamp(decibels, kSilentDecibels, 0.0f);
  return group != nullptr;
}

std::optional<float> Mixer::Decibels(std::string_view parameter) const {
  const MixerGroup* group = GroupOf(parameter);
  return group ? std::optional(group->decibels) : std::nullopt;
}

MixerGroup* Mixer::GroupOf(std::string_view parameter) const {
  const auto found = std::ranges::find(groups_, parameter, &MixerGroup::parameter);
  return found == groups_.end() ? nullptr : found->get();
}

}  // namespace orchard
