#include "support/game/ChapterTitles.h"

#include <limits>

#include "game/home/SectionChoice.h"
#include "widgets/TextField.h"

namespace tarnwick {

ChapterTitleWidths MeasureChapterTitles(TextField& title) {
    const std::string shown = title.text();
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
    title.SetText(shown);
    return found;
}

}  // namespace tarnwick
