#pragma once

namespace tarnwick {

class TextField;

// Of the sections of the selected group, those whose titles are the narrowest and the widest at
// the type of the home page's `title`, in the language shown, as they would be drawn before they
// are shrunk to fit.
struct ChapterTitleWidths {
    int narrowest = 0;
    int widest = 0;
};
ChapterTitleWidths MeasureChapterTitles(TextField& title);

}  // namespace tarnwick
