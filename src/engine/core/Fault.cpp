/*
 * Turns failures into readable text: short type names, a log line for the exception being handled,
 * and a failed look-up's source position.
 */
#include "engine/core/Fault.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/LogListener.h"
#include "engine/core/Text.h"

namespace tarnwick {

std::string TypeName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, hence std::free; on failure it is null and the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string plain = Text::Replace(name ? name.get() : type.name(), "tarnwick::", "");
    return Text::Replace(plain, "(anonymous namespace)::", "");
}

void ReportFault(std::string_view place) {
    try {
        // Rethrowing recovers the exception's type, so call this only while one is being handled:
        // otherwise `throw;` terminates the program.
        throw;
    } catch (const std::exception& fault) {
        Log::WriteAt(Log::Level::ERROR, Format("{0}: {1}", place, fault.what()),
                     std::string(place));
    } catch (...) {
        Log::WriteAt(Log::Level::ERROR, Format("{0}: unknown fault", place), std::string(place));
    }
}

void FailMissing(const std::source_location& place) {
    Fail("a look-up found nothing at {0}:{1}", place.file_name(), place.line());
}

}  // namespace tarnwick
