// The words that both ends of a device transfer use.
#pragma once

#include "core/language.h"

namespace orchard::caption {

constexpr Caption transferCode{"引き継ぎコード", "Transfer code", "Übertragungscode", "Code de transfert"};
constexpr Caption password{"パスワード", "Password", "Passwort", "Mot de passe"};

}  // namespace orchard::caption
