// The screens of the record lists.
#pragma once

#include "engine/scene/object.h"

namespace orchard::tools {

void BuildStoryList(Object& screen);
void BuildEventList(Object& screen);
void BuildRouteList(Object& screen);
void BuildRouteScenarioList(Object& screen);
void BuildItemList(Object& screen);
void BuildShopList(Object& screen);
void BuildCommentList(Object& screen);

}  // namespace orchard::tools
