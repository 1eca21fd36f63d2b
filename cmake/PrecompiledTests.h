#define GTEST_HAS_PTHREAD 1  // as its pkg-config file says

#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
