/*
 * Sends a UDP datagram and waits for one answer. The host is resolved to an IPv4 address, a socket
 * is connected to the first result, and poll bounds the wait before the answer is read. Each
 * failure is thrown as a `std::system_error`, and the socket and address list are released on
 * every way out.
 */
#include "engine/system/Udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/system/FileDescriptor.h"

namespace tarnwick::Udp {
namespace {

constexpr size_t MAX_DATAGRAM = 65'536;

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses Resolve(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        // getaddrinfo returns codes of its own, not errno values, so their text goes into the
        // message.
        throw std::system_error(std::make_error_code(std::errc::host_unreachable),
                                gai_strerror(error));
    }
    return Addresses(found, &freeaddrinfo);
}

}  // namespace

std::string Exchange(const std::string& host, int port, std::string_view request,
                     int timeoutMilliseconds) {
    // Reads errno when called, so it must directly follow the call that failed.
    const auto failure = [&] { return std::system_error(errno, std::generic_category(), host); };
    const Addresses address = Resolve(host, port);
    const FileDescriptor link(socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // Once connected, the socket drops datagrams from anybody else.
    if (!link || connect(link.number(), address->ai_addr, address->ai_addrlen) != 0 ||
        send(link.number(), request.data(), request.size(), 0) < 0) {
        throw failure();
    }

    pollfd waiting{link.number(), POLLIN, 0};
    if (poll(&waiting, 1, timeoutMilliseconds) <= 0) {
        throw std::system_error(std::make_error_code(std::errc::timed_out), host);
    }
    std::string answer(MAX_DATAGRAM, '\0');
    // Poll can report a datagram that the kernel then discards; without this flag the read could
    // block past the timeout.
    const ssize_t size = recv(link.number(), answer.data(), answer.size(), MSG_DONTWAIT);
    if (size < 0) throw failure();
    answer.resize(static_cast<size_t>(size));
    return answer;
}

}  // namespace tarnwick::Udp
