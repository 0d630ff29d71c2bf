// Says where in its input the game is, for warnings from code that cannot know.
#pragma once

#include <string>

namespace orchard::log {

// While not empty, it begins this thread's warnings and errors.
inline thread_local std::string context;

}  // namespace orchard::log
