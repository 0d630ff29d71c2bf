// The name entry, "ChangeName".
#pragma once

namespace orchard {

class Object;

void BuildChangeName(Object& screen);

}  // namespace orchard
