/*
 * Builds the support mail as a mailto link and asks the system to open it. The subject and body
 * are made separately, so the caller can put its own text in before SendEmailCross joins them.
 */
#include "game/online/EmailTool.h"

#include "engine/core/Format.h"
#include "engine/platform/Display.h"
#include "engine/system/Locale.h"
#include "engine/system/Url.h"
#include "game/core/AppTool.h"
#include "game/data/GameText.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

// What the engine calls a machine of this kind.
constexpr const char* DEVICE_TYPE = "Desktop";

}  // namespace

std::string EmailTool::EmailSubject() {
    return Format("{0} V{1} {2}", Device::productName(), Device::appVersion(),
                  Device::Current().model());
}

// Each fact starts with its own line break, so `info` needs none at its end: "Hi" is followed by
// "App version=" on the next line.
std::string EmailTool::EmailBody(const std::string& info) {
    const Device& device = Device::Current();
    std::string body = info;
    const auto line = [&](const char* label, const std::string& value) {
        body += Format("\n{0}={1}", label, value);
    };
    line("App version", Device::appVersion());
    line("Device type", DEVICE_TYPE);
    line("Device model", device.model());
    line("Device os", device.operatingSystem());
    line("Device id", device.uniqueId());
    const glm::ivec2 pixels = Display::Current().pixels;
    line("Screen", Format("{0}*{1}", pixels.x, pixels.y));
    line("Lauguage", Locale::OfDevice().LanguageName());
    return body + "\n";
}

// Subject and body are escaped because a raw "&" would end the field early: a body of "A&B" would
// arrive as "A".
std::string EmailTool::MailLink(const std::string& email, const std::string& subject,
                                const std::string& body) {
    return Format("mailto:{0}?subject={1}&body={2}", email, Url::Escape(subject),
                  Url::Escape(body));
}

void EmailTool::SendEmailCross(const std::string& email, const std::string& subject,
                               const std::string& body) {
    // The tip is passed as a function, so its text is made only when it is called for. It holds
    // its own copy of the address.
    AppTool::OpenLink(MailLink(email, subject, body), [email] {
        return Format(
            GameText::_("No mail program on this device could open the mail. You can write to us "
                        "at {0}."),
            email);
    });
}

}  // namespace tarnwick
