// The screen "VoiceAlbum".
#pragma once

namespace orchard {

class Object;

void BuildVoiceAlbum(Object& screen);

}  // namespace orchard
