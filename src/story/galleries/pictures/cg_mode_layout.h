// The screen "CGmode".
#pragma once

namespace orchard {

class Object;

void BuildCGmode(Object& screen);

}  // namespace orchard
