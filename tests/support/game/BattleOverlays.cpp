#include "support/game/BattleOverlays.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "game/battle/runtime/DropItemBehaviour.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/battle/screens/UIDropItem.h"
#include "support/Rects.h"
#include "widgets/Container.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

// Ink and rounding.
constexpr float TOLERANCE = 2;
// How many lines a name may rise from its place, each a line of its own height and a little air.
constexpr float RISES = 2;
constexpr float AIR = 6;

void Add(std::string& faults, const std::string& line) { faults += "\n" + line; }

}  // namespace

std::string DropNameFaults() {
    std::string faults;
    const float ceiling = UIBattleFrame::TopRowsBottom();
    for (const Ref<DropItemBehaviour>& drop : World::inst()->FindAll<DropItemBehaviour>()) {
        const auto label = drop->object().FindInChildren<WorldPanel>()->uiAs<UIDropItem>();
        const TextField& name = *label->txtItemName;
        if (!name.IsShownOnStage() || name.text().empty()) continue;
        const Rect letters = name.LocalRectToDrawn(name.lettersRect());
        // The thing, where it rests at the foot of its bob, and the name's own line.
        const Rect thing = label->RectOnStage();
        const float line = name.RectOnStage().height;
        const float reach = (RISES + 1) * (line + AIR);
        const auto stray = [&](const char* how) {
            Add(faults, Format("the name \"{0}\" at {1} stands {2} its thing at {3}", name.text(),
                               Describe(letters), how, Describe(thing)));
        };
        // Aside by one of its widths at most, from where the screen's sides let it stand.
        const float half = letters.width / 2 + line / 2;
        const float home = std::clamp(thing.centre().x, half, DESIGN_WIDTH - half);
        if (std::abs(letters.centre().x - home) > letters.width + line) stray("far aside from");
        // Never under the rows, where a name is given no room.
        if (letters.y < ceiling - TOLERANCE) stray("under the battle's top rows, away from");
        const bool under = letters.y >= thing.bottom() - TOLERANCE;
        if (under) {
            // Where the rows would cover it over its thing, where it stands a line and its air
            // over it, and no lower than just under it.
            if (thing.y - 2 * line >= ceiling) stray("under, with room over,");
            if (letters.y > std::max(ceiling, thing.bottom()) + line / 2) stray("far under");
        } else if (letters.bottom() > thing.y + TOLERANCE) {
            stray("on");
        } else if (letters.bottom() < thing.y - reach) {
            stray("high over, on a tower of the others over,");
        }
    }
    return faults;
}

std::string WithoutFigures(const std::string& text) {
    std::string shape;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool figure = std::isdigit(static_cast<unsigned char>(text[at])) != 0;
        if (!figure) {
            shape += text[at];
        } else if (shape.empty() || shape.back() != '#') {
            shape += '#';
        }
    }
    return shape;
}

namespace {

// The lines that a text asks for by its own breaks.
int LinesAskedFor(const std::string& text) {
    int lines = 1;
    for (const std::string_view mark : {"\n", "[br]", "<br>"}) {
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
            ++lines;
    }
    return lines;
}

// The plate that a text is written on, which a reader sees grow and shrink: the nearest container
// around it, short of the screen, that draws a shape.
const Widget* PlateOf(const TextField& field, const Widget& screen) {
    for (Ref<Container> up = field.parent(); up && &*up != &screen; up = up->parent()) {
        if (up->HasSolidShape()) return &*up;
    }
    return nullptr;
}

void GatherTexts(const Widget& widget, std::vector<const TextField*>& texts) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) {
        if (!field->text().empty()) texts.push_back(field);
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) GatherTexts(*child, texts);
    }
}

}  // namespace

std::string FigureWatch::Look(const Widget& screen) {
    std::string faults;
    std::vector<const TextField*> texts;
    GatherTexts(screen, texts);
    for (const TextField* field : texts) {
        const std::string text = field->text();
        const Widget* plate = PlateOf(*field, screen);
        const float width = plate ? plate->width() : 0;
        const std::string key =
            Format("{0} {1}", static_cast<const void*>(field), WithoutFigures(text));
        const auto seen = _seen.find(key);
        if (seen == _seen.end()) {
            _seen[key] = {text, width};
            continue;
        }
        // It counts: the same words with other figures.
        if (seen->second.text == text) continue;
        if (std::abs(width - seen->second.width) > TOLERANCE) {
            Add(faults, Format("{0} is {1:F0} wide under \"{2}\" and {3:F0} under \"{4}\": it "
                               "follows the figures of {5}",
                               plate->Describe(), seen->second.width, seen->second.text, width,
                               text, field->Describe()));
        }
        const int lines = field->textLayout().lineCount();
        if (lines > LinesAskedFor(text)) {
            Add(faults, Format("{0} \"{1}\" is broken into {2} lines where it asks for {3}: its "
                               "figures push its words on",
                               field->Describe(), text, lines, LinesAskedFor(text)));
        }
        seen->second = {text, width};
    }
    return faults;
}

}  // namespace tarnwick
