// Whose route the residents' screens show as taken, and whether the choice that ends the opening is still to come.
#pragma once

namespace orchard::route_choice {

// Until the first choice is made, the stored character is nobody's choice yet.
bool IsFirstChoice();
// The character whose route shows as taken, or 0.
int Taken();

// A route just taken on a profile: the choice screen takes that character without asking again. 0 for none.
inline int takenOnProfile = 0;

}  // namespace orchard::route_choice
