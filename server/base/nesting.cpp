/*
 * Scans the text once, without recursion or memory that grows with it. Brackets inside strings do
 * not count, and an escaped quotation mark does not end a string.
 */
#include "server/base/nesting.h"

namespace orchard::server {

bool NestsTooDeeply(std::string_view json) {
  int depth = 0;
  bool inText = false;
  bool escaped = false;
  for (const char c : json) {
    if (inText) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      // With the limit at 200, the 200th open bracket passes and the 201st stops the scan.
      if (++depth > kDeepestJson) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace orchard::server
