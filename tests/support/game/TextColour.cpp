#include "support/game/TextColour.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/Format.h"
#include "engine/gl/Bitmap.h"
#include "playtest/Driver.h"
#include "support/Rects.h"
#include "support/game/BattleOverlays.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// The pictures are drawn at a third of the design's size, which is quick enough to take at every
// look and keeps the middle of the strokes of the smallest type.
constexpr int PICTURE_WIDTH = Screen::WIDTH / 2;
constexpr float PIXELS_PER_UNIT = PICTURE_WIDTH / DESIGN_WIDTH;
// Of 255, in the channel that differs most: what a letter changes at all, and what the brightest
// tenth of a readable text's ink, its outline or the middle of its strokes, differs by from what
// lies beneath it.
constexpr int INK = 8;
constexpr int READABLE = 40;
constexpr double STANDING_OUT = 0.9;
// How many looks at a moving screen judge each text, over what moves beneath it.
constexpr int LOOKS_IN_MOTION = 3;
// Fewer pixels of ink than this, and the text is all but covered, or drawn in its ground's colour.
constexpr int FEWEST_INK = 6;
// A word that an effect covers only now and then, as a sparkle passes, reads in one of these looks
// over its effect's turning; one that some letter of it is lost in each is not read at rest.
constexpr int EFFECT_LOOKS = 4;
constexpr double EFFECT_LOOK_SECONDS = 0.4;

struct Shown {
    TextField* text;
    float alpha;
    int left, top, right, bottom;
};

void Gather(Widget& widget, std::vector<Shown>& texts) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    if (auto* text = dynamic_cast<TextField*>(&widget); text && !text->text().empty()) {
        // Where its containers let it be seen.
        Rect rect = text->RectOnStage();
        for (Ref<Container> up = text->parent(); up; up = up->parent()) {
            if (up->clips()) rect = Intersection(rect, up->RectOnStage());
        }
        const auto pixel = [](float units, int most) {
            return std::clamp(static_cast<int>(units * PIXELS_PER_UNIT), 0, most);
        };
        const int height = PICTURE_WIDTH * Screen::HEIGHT / Screen::WIDTH;
        texts.push_back({text, text->alpha(), pixel(rect.x, PICTURE_WIDTH), pixel(rect.y, height),
                         pixel(rect.x + rect.width + 1, PICTURE_WIDTH),
                         pixel(rect.y + rect.height + 1, height)});
    }
    if (auto* container = dynamic_cast<Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) Gather(*child, texts);
    }
}

// The graphs that show an effect, wherever it draws something. A model stands where the layout
// puts it, and what it hides is the layout's to judge; an effect wider than the stage is the
// ground of what lies on it, whose colour the colour check judges.
void GatherEffects(Widget& widget, std::vector<Graph*>& effects) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    auto* graph = dynamic_cast<Graph*>(&widget);
    const std::optional<Rect> drawn = graph ? graph->ObjectRectOnStage() : std::nullopt;
    if (drawn && drawn->width <= UiRoot::inst()->width() && !graph->ObjectDrawsModels())
        effects.push_back(graph);
    if (auto* container = dynamic_cast<Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) GatherEffects(*child, effects);
    }
}

int Difference(const glm::ivec4& a, const glm::ivec4& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The texts shown on the stage, but for those under the dark behind the top window, which are
// dimmed on purpose; with `effects`, the graphs that draw an effect among them, too.
std::vector<Shown> ShownTexts(std::vector<Graph*>* effects = nullptr) {
    std::vector<Shown> texts;
    const auto gather = [&](Widget& widget) {
        Gather(widget, texts);
        if (effects) GatherEffects(widget, *effects);
    };
    for (const Ref<Widget>& panel : Stage::inst()->worldLayer()->children()) gather(*panel);
    for (const Ref<Widget>& sheet : UiRoot::inst()->children()) {
        if (sheet == UiRoot::inst()->modalLayer() && sheet->IsShownOnStage()) {
            texts.clear();
            if (effects) effects->clear();
        }
        gather(*sheet);
    }
    return texts;
}

// How many texts' boxes hold each pixel of a picture `width` wide.
std::vector<int> BoxCounts(const std::vector<Shown>& texts, int width, int height) {
    std::vector<int> boxes(static_cast<size_t>(width * height));
    for (const Shown& text : texts) {
        for (int y = text.top; y < text.bottom; ++y) {
            for (int x = text.left; x < text.right; ++x) ++boxes[y * width + x];
        }
    }
    return boxes;
}

// Of the differences given, the one that the brightest tenth of them reaches.
int StandsOut(std::vector<int>& differences) {
    const auto at =
        differences.begin() + static_cast<long>(STANDING_OUT * (differences.size() - 1));
    std::nth_element(differences.begin(), at, differences.end());
    return *at;
}

// Of texts that wait, with what each carries, those that lie apart from one another, taken from
// the waiting: drawn at once, each shows only its own letters.
template <typename Carried>
std::vector<std::pair<const Shown*, Carried>> TakeTurn(
    std::vector<std::pair<const Shown*, Carried>>& waiting) {
    std::vector<std::pair<const Shown*, Carried>> turn, later;
    for (const auto& [text, carried] : waiting) {
        const bool apart = std::ranges::none_of(turn, [&](const auto& pair) {
            const Shown* other = pair.first;
            return text->left < other->right && other->left < text->right &&
                   text->top < other->bottom && other->top < text->bottom;
        });
        (apart ? turn : later).emplace_back(text, carried);
    }
    waiting = std::move(later);
    return turn;
}

// Black over a light ground, white over a dark one.
Color FarColour(const Shown& text, const Bitmap& beneath) {
    long light = 0, count = 0;
    for (int y = text.top; y < text.bottom; ++y) {
        for (int x = text.left; x < text.right; ++x, ++count) {
            const glm::ivec4 pixel = beneath.At(x, y);
            light += pixel.r + pixel.g + pixel.b;
        }
    }
    const bool lightGround = count > 0 && light > count * 3 * 128;
    return Color::Hex(lightGround ? 0x000000 : 0xffffff);
}

// A text with words of other colours, such as a count picked out in gold, may stand out by those
// alone: its own words, of its own colour, are judged apart. Drawn once more in a colour far from
// its ground, the pixels that change are its own words' ink; unchanged, its colour is as far as
// can be. Each is judged by the pixels of its box that no other text's box holds (`boxes`).
std::string OwnWordsFaults(Driver& driver, const std::vector<Shown>& texts, const Bitmap& shown,
                           const Bitmap& beneath, const std::vector<int>& boxes) {
    std::vector<std::pair<const Shown*, Color>> waiting;
    for (const Shown& text : texts) {
        if (text.text->text().find("[color=") == std::string::npos) continue;
        int own = 0, box = 0;
        for (int y = text.top; y < text.bottom; ++y) {
            for (int x = text.left; x < text.right; ++x, ++box)
                own += boxes[y * shown.width + x] == 1;
        }
        // One that mostly lies on another is left to the checks of the layout.
        if (2 * own >= box) waiting.emplace_back(&text, text.text->color());
    }
    std::string faults;
    while (!waiting.empty()) {
        const std::vector<std::pair<const Shown*, Color>> turn = TakeTurn(waiting);
        for (const auto& [text, colour] : turn) text->text->SetColor(FarColour(*text, beneath));
        const Bitmap far = driver.Picture(PICTURE_WIDTH);
        for (const auto& [text, colour] : turn) {
            text->text->SetColor(colour);
            std::vector<int> ink;
            for (int y = text->top; y < text->bottom; ++y) {
                for (int x = text->left; x < text->right; ++x) {
                    if (boxes[y * shown.width + x] == 1 &&
                        Difference(far.At(x, y), shown.At(x, y)) >= READABLE)
                        ink.push_back(Difference(shown.At(x, y), beneath.At(x, y)));
                }
            }
            if (static_cast<int>(ink.size()) < FEWEST_INK) continue;
            const int standsOut = StandsOut(ink);
            if (standsOut < READABLE) {
                faults += Format(
                    "\n{0} \"{1}\": its words of its own colour can hardly be told from what lies "
                    "beneath them, for all the words of other colours beside them: their ink "
                    "differs from it by "
                    "{2} of 255",
                    text->text->Describe(), text->text->text(), standsOut);
            }
        }
    }
    return faults;
}

// What the screen as it stands shows of `texts` that can hardly be told from what lies beneath.
std::string Judge(Driver& driver, const std::vector<Shown>& texts) {
    const Bitmap shown = driver.Picture(PICTURE_WIDTH);
    for (const Shown& text : texts) text.text->SetAlpha(0);
    const Bitmap beneath = driver.Picture(PICTURE_WIDTH);
    for (const Shown& text : texts) text.text->SetAlpha(text.alpha);

    // A text that changes no pixel, or hardly stands out, is covered, or drawn in its ground's
    // own colour or nearly: drawn once more in a colour far from its ground, it shows which.
    // Each text is judged by the pixels of its box that no other text's box holds.
    const std::vector<int> boxes = BoxCounts(texts, shown.width, shown.height);
    std::vector<std::pair<const Shown*, int>> judged;
    // With the score that it would have.
    std::vector<std::pair<const Shown*, int>> unseen;
    for (const Shown& text : texts) {
        std::vector<int> ink;
        int own = 0, box = 0;
        for (int y = text.top; y < text.bottom; ++y) {
            for (int x = text.left; x < text.right; ++x) {
                ++box;
                if (boxes[y * shown.width + x] > 1) continue;
                ++own;
                const int difference = Difference(shown.At(x, y), beneath.At(x, y));
                if (difference >= INK) ink.push_back(difference);
            }
        }
        // A text that mostly lies on another is left to the checks of the layout.
        if (2 * own < box) continue;
        if (static_cast<int>(ink.size()) < FEWEST_INK) {
            unseen.emplace_back(&text, 0);
            continue;
        }
        // One that hardly stands out may be covered by something that lets a little through.
        if (const int standsOut = StandsOut(ink); standsOut < READABLE)
            unseen.emplace_back(&text, standsOut);
    }
    // In turns of texts that lie apart, so that each shows only its own letters.
    while (!unseen.empty()) {
        std::vector<std::pair<const Shown*, int>> turn = TakeTurn(unseen);
        std::vector<Color> colours;
        for (const auto& [text, score] : turn) {
            colours.push_back(text->text->color());
            text->text->SetColor(FarColour(*text, beneath));
        }
        const Bitmap far = driver.Picture(PICTURE_WIDTH);
        for (size_t index = 0; index < turn.size(); ++index) {
            const Shown& text = *turn[index].first;
            text.text->SetColor(colours[index]);
            int ink = 0;
            for (int y = text.top; y < text.bottom; ++y) {
                for (int x = text.left; x < text.right; ++x)
                    ink += boxes[y * shown.width + x] == 1 &&
                           Difference(far.At(x, y), beneath.At(x, y)) >= READABLE;
            }
            if (ink >= FEWEST_INK) judged.emplace_back(&text, turn[index].second);
        }
    }
    std::string faults;
    // What is not told from its ground at all is not judged again by its own words.
    std::vector<Shown> told;
    for (const Shown& text : texts) {
        if (std::ranges::none_of(judged, [&](const auto& pair) {
                return pair.first == &text && pair.second < READABLE;
            }))
            told.push_back(text);
    }
    for (const auto& [text, standsOut] : judged) {
        if (standsOut < READABLE) {
            faults += Format(
                "\n{0} \"{1}\" can hardly be told from what lies beneath it: its ink differs from "
                "it by {2} of 255",
                text->text->Describe(), text->text->text(), standsOut);
        }
    }
    return faults + OwnWordsFaults(driver, told, shown, beneath, boxes);
}

}  // namespace

std::string TextColourWatch::Faults(Driver& driver) {
    const std::vector<Shown> texts = ShownTexts();
    // A look that shows the same texts in the same places as one before, as a lesson's hand
    // moves over a page, is not drawn again.
    std::string shownTexts;
    for (const Shown& text : texts) {
        const Color colour = text.text->color();
        shownTexts += Format("{0} {1} {2} {3} {4} {5} {6} {7} {8}\n", text.text->Describe(),
                             text.text->text(), text.left, text.top, text.right, text.bottom,
                             colour.r, colour.g, colour.b);
    }
    if (texts.empty() || !_looked.insert(shownTexts).second) return "";
    return Judge(driver, texts);
}

std::string TextColourWatch::FaultsInMotion(Driver& driver) {
    // A text that fades in or out, or whose plate does, is judged once it has come in.
    std::vector<Shown> texts = ShownTexts();
    std::erase_if(texts, [](const Shown& text) {
        if (text.text->alpha() * text.text->overlay.fade < 1) return true;
        for (Ref<Container> up = text.text->parent(); up; up = up->parent()) {
            if (up->alpha() * up->overlay.fade < 1) return true;
        }
        return false;
    });
    // Drawn only when a text shows what no look before has shown of it: a new text, a new colour,
    // or its words with other figures or in another place but for the first few.
    bool fresh = false;
    for (const Shown& text : texts) {
        const Color colour = text.text->color();
        const std::string key =
            Format("{0} {1} {2} {3} {4}", text.text->Describe(), WithoutFigures(text.text->text()),
                   colour.r, colour.g, colour.b);
        fresh = ++_movingLooks[key] <= LOOKS_IN_MOTION || fresh;
    }
    return fresh ? Judge(driver, texts) : "";
}

std::string EffectCoverWatch::Faults(Driver& driver) {
    // The texts that an effect reaches, with those effects; by the texts' places as they stand.
    std::vector<Graph*> effects;
    std::vector<Shown> texts = ShownTexts(&effects);
    std::vector<std::string> over(texts.size());
    std::string seen;
    for (size_t at = 0; at < texts.size(); ++at) {
        const Shown& text = texts[at];
        seen += Format("{0} {1} {2} {3} {4} {5}\n", text.text->Describe(), text.text->text(),
                       text.left, text.top, text.right, text.bottom);
        for (Graph* effect : effects) {
            if (Overlap(*effect->ObjectRectOnStage(), text.text->RectOnStage()))
                over[at] += (over[at].empty() ? "" : ", ") + effect->Describe();
        }
        if (!over[at].empty()) seen += over[at] + "\n";
    }
    if (std::ranges::all_of(over, &std::string::empty) || !_looked.insert(seen).second) return "";

    // For each text, the looks in which some letter of it is lost, and the fewest lost in one.
    std::vector<int> lostLooks(texts.size()), fewestLost(texts.size()), places(texts.size());
    for (int look = 0; look < EFFECT_LOOKS; ++look) {
        if (look > 0) {
            // Only while some text has lost a letter in every look so far.
            if (std::ranges::none_of(lostLooks, [&](int lost) { return lost == look; })) break;
            driver.Wait(EFFECT_LOOK_SECONDS);
            // Where the texts have moved on meanwhile, they were not at rest.
            effects.clear();
            std::vector<Shown> now = ShownTexts(&effects);
            if (now.size() != texts.size()) return "";
            for (size_t at = 0; at < now.size(); ++at) {
                if (now[at].text != texts[at].text || now[at].left != texts[at].left ||
                    now[at].top != texts[at].top)
                    return "";
            }
            texts = std::move(now);
        }
        // As shown, without the texts, without the effects either, and without the effects.
        std::vector<float> alphas;
        for (Graph* effect : effects) alphas.push_back(effect->alpha());
        const Bitmap shown = driver.Picture(PICTURE_WIDTH);
        for (const Shown& text : texts) text.text->SetAlpha(0);
        const Bitmap beneath = driver.Picture(PICTURE_WIDTH);
        for (Graph* effect : effects) effect->SetAlpha(0);
        const Bitmap bare = driver.Picture(PICTURE_WIDTH);
        for (const Shown& text : texts) text.text->SetAlpha(text.alpha);
        const Bitmap plain = driver.Picture(PICTURE_WIDTH);
        for (size_t at = 0; at < effects.size(); ++at) effects[at]->SetAlpha(alphas[at]);

        const std::vector<int> boxes = BoxCounts(texts, shown.width, shown.height);
        for (size_t at = 0; at < texts.size(); ++at) {
            if (over[at].empty() || lostLooks[at] < look) continue;
            const Shown& text = texts[at];
            // A quarter of a letter: a square half as wide as the text's type is tall.
            const Rect rect = text.text->RectOnStage();
            const float scale = text.text->height() > 0 ? rect.height / text.text->height() : 1;
            const int side =
                std::max(2, static_cast<int>(text.text->fontSize() * scale * PIXELS_PER_UNIT / 2));
            // Of each place of the text's own box, the ink that stands out without the effects:
            // whether it still does with them.
            int lost = 0, counted = 0;
            for (int top = text.top; top < text.bottom; top += side) {
                for (int left = text.left; left < text.right; left += side) {
                    std::vector<int> ink;
                    for (int y = top; y < std::min(top + side, text.bottom); ++y) {
                        for (int x = left; x < std::min(left + side, text.right); ++x) {
                            if (boxes[y * shown.width + x] == 1 &&
                                Difference(plain.At(x, y), bare.At(x, y)) >= READABLE)
                                ink.push_back(Difference(shown.At(x, y), beneath.At(x, y)));
                        }
                    }
                    if (static_cast<int>(ink.size()) < FEWEST_INK) continue;
                    ++counted;
                    lost += StandsOut(ink) < READABLE;
                }
            }
            places[at] = counted;
            if (lost == 0) continue;
            if (lostLooks[at]++ == 0 || lost < fewestLost[at]) fewestLost[at] = lost;
        }
    }
    std::string faults;
    for (size_t at = 0; at < texts.size(); ++at) {
        if (lostLooks[at] < EFFECT_LOOKS) continue;
        faults += Format(
            "\n{0} \"{1}\" loses its ink under what {2} shows: in each of {3} looks over "
            "{4:F1} s, {5} or more of its {6} quarters of letters no longer stand out",
            texts[at].text->Describe(), texts[at].text->text(), over[at], EFFECT_LOOKS,
            EFFECT_LOOKS * EFFECT_LOOK_SECONDS, fewestLost[at], places[at]);
    }
    return faults;
}

}  // namespace tarnwick
