// The component types that character templates use (docs/formats.md).
#pragma once

namespace orchard {

// Makes them known to the template reader. It must precede the first load of a character's template.
void RegisterFaceComponents();

}  // namespace orchard
