// Controls that hold a value.
#pragma once

#include "engine/toolkit/drop_down.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/slider.h"
#include "ui/fields/input_field_custom.h"
#include "ui/kit/labels.h"

namespace orchard::kit {

InputField& Field(Object& parent, std::string name, const Words& hint, const Placement& place,
                  const Style& style = kBody);
// For long texts: many lines and a scroll bar.
InputFieldCustom& Editor(Object& parent, std::string name, const Words& hint, const Placement& place,
                         const Style& style = kBody);
// Gives a field of any kind the same face, label ("Text") and hint. Set `multiLine` first.
void DressField(InputField& field, const Words& hint, const Style& style = kBody);

DropDown& Choice(Object& parent, std::string name, std::vector<std::string> options, const Placement& place,
                 const Style& style = kBody);
Slider& Slide(Object& parent, std::string name, const Placement& place, Color color = kBlossom);
// A box to tick, with its words.
Toggle& CheckBox(Object& parent, std::string name, const Words& words, const Placement& place,
                 const Style& style = kBody);

}  // namespace orchard::kit
