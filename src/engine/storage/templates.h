// Object templates: trees of objects read from the built-in ".object" resources (docs/formats.md).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/storage/json.h"

namespace orchard::templates {

// Adds one component to `object` from its keys. Every object of the template exists by then, below `root`.
using ComponentReader = std::function<void(Object& object, const Json& keys, Object& root)>;

// Adds a component type to the engine's own.
void RegisterComponent(std::string type, ComponentReader reader);

// The template, which lies on the shelf to be given to Instantiate; the same one each time. Null when it is missing or,
// with one log line, damaged. A component of an unknown type is logged and left out.
Object* Load(std::string_view path);

}  // namespace orchard::templates
