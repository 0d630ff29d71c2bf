// Making and hashing tokens, take-over codes and passwords.
#pragma once

#include <cstdint>
#include <optional>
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
// How many salted slow hashes this process has made so far, of passwords and of codes: what requests cost.
std::uint64_t SlowHashesMade();

// Encrypts and authenticates `plain` with a key made from `secret`, which must not be kept beside what is sealed.
std::string Seal(const std::string& plain, const std::string& secret);
// Absent when `sealed` was not made with that secret, or has been changed.
std::optional<std::string> Unseal(const std::string& sealed, const std::string& secret);

}  // namespace orchard::server
