#include "engine/text/phrase_model.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/base/log.h"

namespace orchard::typography {
namespace {

// The characters that a kind of weight reads, from the place between character `i - 1` and character `i`.
struct Kind {
  std::string_view name;
  int from = 0;  // relative to `i`
  int length = 1;
};

constexpr Kind kKinds[] = {{"UW1", -3, 1}, {"UW2", -2, 1}, {"UW3", -1, 1}, {"UW4", 0, 1}, {"UW5", 1, 1},
                           {"UW6", 2, 1},  {"BW1", -2, 2}, {"BW2", -1, 2}, {"BW3", 0, 2}, {"TW1", -3, 3},
                           {"TW2", -2, 3}, {"TW3", -1, 3}, {"TW4", 0, 3}};

class Model {
 public:
  Model() {
    for (const PhraseWeight& weight : PhraseWeights()) {
      const auto kind = std::ranges::find(kKinds, weight.kind, &Kind::name);
      const bool fits = kind != std::end(kKinds) && std::ssize(weight.characters) == kind->length &&
                        std::ranges::all_of(weight.characters, [](char32_t c) { return c < kBeyond; });
      if (!fits) {
        log::Warning("The Japanese phrase model has a weight that it cannot read ({}), which is left out", weight.kind);
        continue;
      }
      weights_[Key(*kind, weight.characters)] = weight.weight;
      total_ += weight.weight;
    }
  }

  // Each weight counts for its features when they are there and against them when they are not, so a place scores the
  // weights of what is there twice, less all the weights together.
  bool EndsBefore(std::u32string_view characters, int i) const {
    int64_t score = -total_;
    for (const Kind& kind : kKinds) {
      const int first = i + kind.from;
      if (first < 0 || first + kind.length > std::ssize(characters)) continue;
      const auto found = weights_.find(Key(kind, characters.substr(first, kind.length)));
      if (found != weights_.end()) score += 2 * int64_t{found->second};
    }
    return score > 0;
  }

 private:
  // Beyond any character of the model; a character of the text at or beyond it stands for every such character.
  static constexpr char32_t kBeyond = 0xFFFFF;

  static uint64_t Key(const Kind& kind, std::u32string_view characters) {
    uint64_t key = &kind - std::begin(kKinds);
    for (const char32_t c : characters) key = key << 20 | std::min(c, kBeyond);
    return key;
  }

  std::unordered_map<uint64_t, int> weights_;
  int64_t total_ = 0;
};

}  // namespace

std::vector<bool> PhraseEnds(std::u32string_view characters) {
  static const Model model;
  std::vector<bool> ends(characters.size());
  for (int i = 1; i < std::ssize(characters); ++i) ends[i - 1] = model.EndsBefore(characters, i);
  if (!ends.empty()) ends.back() = true;
  return ends;
}

}  // namespace orchard::typography
