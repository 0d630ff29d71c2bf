// Hands a request that a front received on to the server behind it, with the headers the game sends, and its answer
// back. False when the server did not answer.
#pragma once

#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace orchard {

bool PassOn(const std::string& origin, const httplib::Request& in, httplib::Response& out);

}  // namespace orchard
