// The home screen, "MyPage".
#pragma once

namespace orchard {

class Object;

void BuildMyPage(Object& screen);

}  // namespace orchard
