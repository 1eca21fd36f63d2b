#pragma once

#include <string>
#include <string_view>

namespace tarnwick::Udp {

// Sends one datagram over IPv4 and returns the first that comes back from that host. It blocks, so
// it belongs in a `Worker` task. An unknown name or a missing answer is a `std::system_error`.
std::string Exchange(const std::string& host, int port, std::string_view request,
                     int timeoutMilliseconds);

}  // namespace tarnwick::Udp
