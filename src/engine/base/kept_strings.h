// Strings worked out once for each of a few keys. All are forgotten once the most allowed are kept, which bounds what
// unexpected keys can cost.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orchard {

class KeptStrings {
 public:
  explicit KeptStrings(size_t most) : most_(most) {}

  template <typename Make>
  std::string Get(std::string_view key, Make make) {
    if (const auto found = kept_.find(key); found != kept_.end()) return found->second;
    if (kept_.size() >= most_) kept_.clear();
    return kept_[std::string(key)] = make();
  }

 private:
  size_t most_;
  std::map<std::string, std::string, std::less<>> kept_;
};

}  // namespace orchard
