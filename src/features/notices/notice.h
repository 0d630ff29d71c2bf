// The server's two kinds of notice as one, and what the player has read of them.
#pragma once

#include <string>
#include <vector>

namespace orchard {

inline constexpr const char* kUpdateCategory = "update";
inline constexpr const char* kBugCategory = "bug";

struct Notice {
  // Both kinds share one range of ids.
  int id = 0;
  std::string title;
  // Local; empty for a time-limited notice and for a date that cannot be read.
  std::string date;
  std::string body;
  std::string category;
  std::string imagePath;
  bool enabled = false;
  bool forced = false;

  bool IsReadIn(std::string_view tab) const;
  // A notice of neither category stays unread.
  void MarkRead() const;
};

// The time-limited ones first.
std::vector<Notice> AllNotices();

}  // namespace orchard
