/*
 * Looks up a currency's decimals in ICU, falling back to two when the code has the wrong length or
 * the lookup fails.
 */
#include "engine/system/Currency.h"

#include <unicode/ucurr.h>

namespace tarnwick::Currency {
namespace {

constexpr int USUAL_MINOR_UNITS = 2;
constexpr size_t CODE_LENGTH = 3;

}  // namespace

int MinorUnits(std::string_view isoCode) {
    if (isoCode.size() != CODE_LENGTH) return USUAL_MINOR_UNITS;
    // ICU reads up to a terminating zero, which the extra fourth element supplies.
    UChar code[CODE_LENGTH + 1] = {};
    for (size_t index = 0; index < CODE_LENGTH; ++index)
        code[index] = static_cast<UChar>(static_cast<unsigned char>(isoCode[index]));
    UErrorCode status = U_ZERO_ERROR;
    const int32_t digits = ucurr_getDefaultFractionDigits(code, &status);
    return U_SUCCESS(status) && digits >= 0 ? digits : USUAL_MINOR_UNITS;
}

}  // namespace tarnwick::Currency
