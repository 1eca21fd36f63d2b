#include "engine/canvas/Pictures.h"
#include "engine/data/Resources.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Template.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// The packer cannot know the game's components. A wrong one, or a wrong setting, is logged here.
TEST(ShippedTemplatesTest, NameOnlyComponentsSettingsAndResourcesThatExist) {
    const List<std::string> paths = Template::PathsIn("");
    ASSERT_FALSE(paths.empty());
    Resources::ForgetMissed();
    for (const std::string& path : paths) {
        for (const auto& renderer :
             Template::Load(path)->prototype().FindAllInChildren<Renderer>()) {
            EXPECT_TRUE(Pictures::Exists(renderer->material.picture))
                << path << " shows " << renderer->material.picture;
        }
    }
    EXPECT_THAT(Resources::Missed(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
