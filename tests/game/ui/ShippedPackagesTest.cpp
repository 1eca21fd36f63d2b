/*
 * Fails once for each fault that verifying the UI packages returns.
 */
#include "support/TestSupport.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {

TEST(ShippedPackages, EveryComponentBuildsWithAllThatItsClassBinds) {
    // With no packages, the loop could pass having checked nothing.
    ASSERT_FALSE(UiPackage::AllNames().empty());
    for (const std::string& fault : UiPackage::VerifyAll()) ADD_FAILURE() << fault;
}

}  // namespace tarnwick
