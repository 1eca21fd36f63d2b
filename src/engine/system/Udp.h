#pragma once

#include <string>
#include <string_view>

namespace tarnwick::Udp {

// Sends one datagram to a host, by name or address, and returns the first that comes back from it.
// It blocks, so it belongs in a `Worker` task. Throws when the name is unknown or no answer comes.
std::string Exchange(const std::string& host, int port, std::string_view request,
                     int timeoutMilliseconds);

}  // namespace tarnwick::Udp
