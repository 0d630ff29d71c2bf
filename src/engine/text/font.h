// The fonts that text is set in, and the ways its lines line up.
#pragma once

namespace orchard {

enum class Font { kSans, kSansBold, kSerif, kIcons };
enum class Align { kStart, kCentre, kEnd };

}  // namespace orchard
