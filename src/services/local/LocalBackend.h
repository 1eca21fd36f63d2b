#pragma once

#include "services/Backend.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// Starts with or without a network, and fails only when the conditions say so.
class LocalBackend : public Backend {
public:
    explicit LocalBackend(LocalServer& server) : _server(server) {}

    void Start(Reply<> reply) override {
        Answer<> answer;
        if (_server.conditions().TakeNext(LocalConditions::Request::BACKEND_START) ==
            LocalConditions::Outcome::FAIL) {
            answer.error = {LocalServer::UNAVAILABLE, "UnavailableOther"};
        }
        _server.Later([reply, answer] { reply(answer); });
    }

private:
    LocalServer& _server;
};

}  // namespace tarnwick
