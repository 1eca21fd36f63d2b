#pragma once

#include "services/Device.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// This computer, whose network is the way to the local server.
class LocalDevice : public Device {
public:
    explicit LocalDevice(LocalServer& server) : _server(server) {}

    bool IsNetworkReachable() const override { return _server.conditions().networkUp; }

    std::string uniqueId() const override {
        std::string id = _server.DeviceValue(ID_KEY);
        if (!id.empty()) return id;
        if (_server.Attempt([&] { id = _server.NewId(); })) return Device::uniqueId();
        _server.SetDeviceValue(ID_KEY, id);
        return id;
    }

    // Kept, as the browser's history would be; nothing is launched.
    void OpenUrl(const std::string& url) override {
        if (IsWebAddress(url)) _server.SetDeviceValue(OPENED_URL_KEY, url);
    }

private:
    static constexpr const char* ID_KEY = "id";
    static constexpr const char* OPENED_URL_KEY = "openedUrl";

    LocalServer& _server;
};

}  // namespace tarnwick
