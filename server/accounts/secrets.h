// Making and hashing tokens, take-over codes and passwords.
#pragma once

#include <string>

namespace orchard::server {

std::string NewToken();
// Short enough to type, and without characters that look alike.
std::string NewTransferCode();

std::string HashToken(const std::string& token);
// Salted and slow.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);
// The same for every code with one `salt`, so that a code can be looked up by its hash.
std::string HashTransferCode(const std::string& code, const std::string& salt);
std::string NewSalt();

}  // namespace orchard::server
