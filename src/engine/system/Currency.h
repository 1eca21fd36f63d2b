#pragma once

#include <string_view>

namespace tarnwick::Currency {

// How many decimals an amount of the currency is written with, by its ISO 4217 code: 2 for "USD",
// 0 for "JPY", 3 for "KWD"; 2 for a code that is not known.
int MinorUnits(std::string_view isoCode);

}  // namespace tarnwick::Currency
