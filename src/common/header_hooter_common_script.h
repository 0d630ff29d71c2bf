// Which screens have the header and the footer.
#pragma once

#include <string_view>

namespace orchard::HeaderHooterCommonScript {

enum class Type { Header, Footer };

// Never during the prologue.
bool CheckHeaderFooter(std::string_view screen, Type type);

}  // namespace orchard::HeaderHooterCommonScript
