// What every mini-game play tells the server.
#pragma once

#include "core/my_web_request.h"

namespace orchard {

// `form` followed by the language and the two stories that earn the trust.
Form WithStories(const Form& form = {});
// The language and the story on which a quiz question is asked, so that the question is about its resident.
Form QuestionForm();

}  // namespace orchard
