// The screen "ImageAlbum".
#pragma once

namespace orchard {

class Object;

void BuildImageAlbum(Object& screen);

}  // namespace orchard
