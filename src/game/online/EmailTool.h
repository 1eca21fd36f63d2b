#pragma once

#include <string>

namespace tarnwick {

// The support mail: the game hands it to the device's mail client, where the player sends it.
class EmailTool {
public:
    // The product, its version and the device model.
    static std::string EmailSubject();
    // `info`, then a line for each fact about the device that support needs.
    static std::string EmailBody(const std::string& info);
    static std::string MailLink(const std::string& email, const std::string& subject,
                                const std::string& body);
    // Opens the mail. When nothing on the device takes it, a tip says so and gives the address, to
    // which the player can write by hand.
    static void SendEmailCross(const std::string& email, const std::string& subject,
                               const std::string& body);
};

}  // namespace tarnwick
