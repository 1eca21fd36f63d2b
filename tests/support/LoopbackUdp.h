#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/core/Format.h"

namespace tarnwick {

// A datagram socket on loopback, at a port of its own, for a test that plays a server.
class LoopbackUdp {
public:
    LoopbackUdp() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        _address = Format("127.0.0.1:{0}", ntohs(address.sin_port));
    }
    ~LoopbackUdp() { close(_socket); }
    LoopbackUdp(const LoopbackUdp&) = delete;
    LoopbackUdp& operator=(const LoopbackUdp&) = delete;

    int socket() const { return _socket; }
    // "127.0.0.1:port"; the port is 0 if the socket could not be bound.
    const std::string& address() const { return _address; }

private:
    int _socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    std::string _address;
};

}  // namespace tarnwick
