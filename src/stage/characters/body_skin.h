// The pictures that a newly built body takes in place of its template's.
#pragma once

#include <string_view>

#include "stage/characters/template_cache.h"
#include "stage/script/cast.h"

namespace orchard {

// A shared body takes those of its sheet; a body of its own takes the writers' preview picture, when there is one.
void SkinBody(Object& body, CharaTemplateType type, const std::string& name, const Look& look);

// A sheet has a line for each expression. Its first field names the body picture, and the others each name the picture
// of one face layer. Expressions without a line repeat the first.
void ApplyCommonSheet(Object& body, CharaTemplateType type, std::string_view sheet);

}  // namespace orchard
