// The screens of the record editors.
#pragma once

#include "engine/scene/object.h"

namespace orchard::tools {

void BuildEventEditor(Object& screen);
void BuildRouteEditor(Object& screen);
void BuildShopEditor(Object& screen);
void BuildCommentEditor(Object& screen);
void BuildItemEditor(Object& screen);

}  // namespace orchard::tools
