#include "support/game/TextFit.h"

#include <algorithm>
#include <set>

#include "engine/canvas/ShapedText.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "widgets/Container.h"
#include "widgets/TextField.h"

namespace tarnwick {
namespace {

// No text is shrunk below this to fit, at the design size; a smaller one is not shrunk at all.
constexpr float SMALLEST_TYPE = 28;
constexpr float TOLERANCE = 1;
constexpr float SINGLE_LINE_INK_SHARE = 0.85f;

// In these faces every letter of their languages is drawn by the one face, so that no word mixes
// two.
bool IsWhole(const LangueConfig& language) { return language.fontName == "RobotoSlab-ExtraBold"; }

bool HasChinese(std::string_view text) {
    // The first bytes of U+3000 to U+9FFF.
    return std::ranges::any_of(text,
                               [](unsigned char byte) { return byte >= 0xE3 && byte <= 0xE9; });
}

int FaceCount(const TextLayout& layout) {
    std::set<const void*> faces;
    for (const ShapedSpan& span : layout.shaped()->spans) {
        for (const ShapedGlyph& glyph : span.glyphs) faces.insert(glyph.face);
    }
    return static_cast<int>(faces.size());
}

// Its parents have been seen to be shown.
void Gather(const Widget& widget, const LangueConfig& language, std::string& faults) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) {
        if (field->text().empty()) return;
        if (const auto fault = TextFitFaultOf(*field, language)) {
            const std::string line =
                Format("\n{0} \"{1}\": {2}", field->Describe(), field->text(), *fault);
            if (!Text::Contains(faults, line)) faults += line;
        }
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) Gather(*child, language, faults);
    }
}

}  // namespace

std::optional<std::string> TextFitFaultOf(const TextField& field, const LangueConfig& language) {
    const TextLayout& layout = field.textLayout();
    const float smallest = std::min(SMALLEST_TYPE, field.fontSize());
    if (layout.missingGlyphCount() > 0) return "has letters that no face draws";
    if (layout.brokenPhraseCount() > 0) return "breaks a word across two lines";
    // Chinese captions of the developer tools stay Chinese in every language.
    if (IsWhole(language) && !HasChinese(field.text()) && FaceCount(layout) > 1) {
        return "mixes faces";
    }
    if (field.fontSize() * layout.scale() < smallest - TOLERANCE) {
        return Format("shrinks to {0:F1}", field.fontSize() * layout.scale());
    }
    const Vec2 text = layout.size();
    const Vec2 box = field.size();
    // A single line may stand out of its box by the empty room above and below its letters.
    const float height = text.y * (layout.lineCount() == 1 ? SINGLE_LINE_INK_SHARE : 1);
    if (text.x > box.x + TOLERANCE || height > box.y + TOLERANCE) {
        return Format("needs {0:F0}x{1:F0} in {2:F0}x{3:F0}", text.x, text.y, box.x, box.y);
    }
    return std::nullopt;
}

std::string TextFitFaultsUnder(const Widget& root, const LangueConfig& language) {
    std::string faults;
    Gather(root, language, faults);
    return faults;
}

}  // namespace tarnwick
