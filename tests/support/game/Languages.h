#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/data/LangueDefine.h"

namespace tarnwick {

// For tests that run once in each supported language: testing::ValuesIn(LST_LANGUE_CONFIG), with
// LanguageTestName naming each after its code.
inline void PrintTo(const LangueConfig& language, std::ostream* out) {
    *out << language.langueCode;
}

inline std::string LanguageTestName(const testing::TestParamInfo<LangueConfig>& info) {
    return std::string(info.param.langueCode);
}

}  // namespace tarnwick
