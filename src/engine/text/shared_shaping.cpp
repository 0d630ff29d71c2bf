/*
 * Keeps the shapings used most recently, with a list for the order of use and a map that finds its
 * entries by text, font and markup. An entry that is dropped lives on for as long as a caller
 * holds its pointer. Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/text/shared_shaping.h"

#include <list>
#include <unordered_map>

#include "engine/text/break_marks.h"
#include "engine/text/lines.h"

namespace orchard::typography {
namespace {

// About 50 bytes a character, and what labels still show costs nothing more.
constexpr size_t kMostCharacters = 8192;

struct Key {
  std::string text;
  Font font;
  bool markup;

  friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
  size_t operator()(const Key& key) const {
    return std::hash<std::string>{}(key.text) ^ (static_cast<size_t>(key.font) << 1 | size_t{key.markup});
  }
};

// The most recently used first.
class Recent {
 public:
  std::shared_ptr<const Shaping> Get(const std::string& text, Font font, bool markup) {
    // A name kept whole since changes where the lines of a text may break.
    if (namesVersion_ != KeptNamesVersion()) {
      namesVersion_ = KeptNamesVersion();
      // The map holds iterators into the list, so both are emptied together.
      places_.clear();
      entries_.clear();
      characters_ = 0;
    }
    Key key{text, font, markup};
    if (const auto known = places_.find(key); known != places_.end()) {
      // Moves the entry to the front without copying it, and the iterator in the map stays valid.
      entries_.splice(entries_.begin(), entries_, known->second);
      return known->second->second;
    }
    auto shaping = std::make_shared<Shaping>();
    shaping->shaped = Shape(text, font, markup);
    // A limit of 0 breaks only where a break is required, so this is the widest paragraph.
    shaping->unwrappedWidth = BreakLines(shaping->shaped, 0).widest;
    characters_ += shaping->shaped.size();
    entries_.emplace_front(key, shaping);
    places_.emplace(std::move(key), entries_.begin());
    // The newest entry stays even when it alone exceeds the budget: a text of 9000 characters is
    // kept until the next new one pushes it out.
    while (characters_ > kMostCharacters && entries_.size() > 1) {
      characters_ -= entries_.back().second->shaped.size();
      places_.erase(entries_.back().first);
      entries_.pop_back();
    }
    return shaping;
  }

 private:
  using Entry = std::pair<Key, std::shared_ptr<const Shaping>>;
  std::list<Entry> entries_;
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> places_;
  size_t characters_ = 0;
  int namesVersion_ = 0;
};

}  // namespace

std::shared_ptr<const Shaping> SharedShape(const std::string& text, Font font, bool markup) {
  static Recent recent;
  return recent.Get(text, font, markup);
}

}  // namespace orchard::typography
