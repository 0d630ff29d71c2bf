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

}  // namespace orchard::server
