#pragma once

#include <string>
#include <string_view>

namespace tarnwick::Url {

// Percent-encodes all but letters, digits and "-._~"; a blank becomes "%20".
std::string Escape(std::string_view text);

// Hands a link to the desktop's opener, or to the program that the setting URL_OPENER names. No
// shell is involved. A text without a scheme is refused with a warning, and so gives false.
bool Open(const std::string& url);
// The same, but waits for the opener to end: true when it took the link. A link for which the
// desktop has no program, such as an app store's, gives false. Not on the frame loop's thread.
bool OpenAndWait(const std::string& url);

}  // namespace tarnwick::Url
