#include "support/game/ChapterTitles.h"

#include <limits>

#include "game/home/SectionChoice.h"
#include "widgets/TextField.h"

namespace tarnwick {

// Wider than any title.
constexpr float UNBOUNDED = 100000;

ChapterTitleWidths MeasureChapterTitles(TextField& title) {
    const std::string shown = title.text();
    const Vec2 box = title.size();
    // On one line, however long: a title that its box would break is measured whole.
    title.SetSize({UNBOUNDED, box.y});
    ChapterTitleWidths found;
    float narrowest = std::numeric_limits<float>::max();
    float widest = 0;
    for (int index = 0; index < SectionChoice::Sections().Count(); ++index) {
        title.SetText(SectionChoice::TitleOf(index));
        const float width = title.textLayout().size().x / title.textLayout().scale();
        if (width < narrowest) {
            found.narrowest = index;
            narrowest = width;
        }
        if (width > widest) {
            found.widest = index;
            widest = width;
        }
    }
    title.SetSize(box);
    title.SetText(shown);
    return found;
}

}  // namespace tarnwick
