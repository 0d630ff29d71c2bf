/*
 * Reads the group tree from JSON and finds groups by name or parameter. The groups lie in a flat
 * list, parents before their children, and each points up to its parent. FindGroup hands out the
 * same objects that SetDecibels changes, so a holder gets the new volume from its next call of
 * Gain.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace orchard {
namespace {

using Groups = std::vector<std::shared_ptr<MixerGroup>>;

bool AddGroups(const Json& node, MixerGroupPtr parent, Groups& groups) {
  const auto group =
      std::make_shared<MixerGroup>(node["name"].AsText(), node["parameter"].AsText(), 0, std::move(parent));
  groups.push_back(group);
  // Stops at the first group whose name is no text. Groups added before it stay in the list, which
  // is why FromJson then returns a fresh mixer.
  return node["name"].IsText() && std::ranges::all_of(node["children"].Items(), [&](const Json& child) {
           return AddGroups(child, group, groups);
         });
}

}  // namespace

float MixerGroup::Gain() const {
  // True silence; the formula would still give 0.0001 at -80.
  if (decibels <= kSilentDecibels) return 0;
  // Factors multiply up the tree: -20 decibels are 0.1, and under a parent at -6, about 0.5, they
  // become about 0.05.
  return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1);
}

Mixer Mixer::FromJson(std::string_view name, std::string_view json) {
  Mixer mixer;
  if (AddGroups(Json::Parse(json).value_or(Json()), nullptr, mixer.groups_)) return mixer;
  log::Warning("The mixer \"{}\" cannot be read", name);
  return {};
}

MixerGroupPtr Mixer::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find(groups_, name, &MixerGroup::name);
  return found == groups_.end() ? nullptr : *found;
}

bool Mixer::SetDecibels(std::string_view parameter, float decibels) {
  MixerGroup* group = GroupOf(parameter);
  // Not a number is tested apart because `clamp` would let it through.
  if (group) group->decibels = std::isnan(decibels) ? kSilentDecibels : std::clamp(decibels, kSilentDecibels, 0.0f);
  return group != nullptr;
}

std::optional<float> Mixer::Decibels(std::string_view parameter) const {
  const MixerGroup* group = GroupOf(parameter);
  return group ? std::optional(group->decibels) : std::nullopt;
}

MixerGroup* Mixer::GroupOf(std::string_view parameter) const {
  // When groups share a parameter, only the first in the list is reached.
  const auto found = std::ranges::find(groups_, parameter, &MixerGroup::parameter);
  return found == groups_.end() ? nullptr : found->get();
}

}  // namespace orchard
