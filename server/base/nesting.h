// Whether a JSON text nests deeper than any request needs. Copying or printing a value recurses once for each level, so
// a page that posts a body nested a hundred thousand deep would end the server.
#pragma once

#include <string_view>

namespace orchard::server {

// As deep as the game reads.
constexpr int kDeepestJson = 200;

// Counts the arrays and objects open at each point, outside texts; says nothing of whether the text is JSON.
bool NestsTooDeeply(std::string_view json);

}  // namespace orchard::server
