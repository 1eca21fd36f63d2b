/*
 * Edits a text at its end: typed letters are filtered, appended and cut to the greatest length,
 * and both typing and deleting pass through Change, which alone sends onChanged. While the text is
 * empty, the prompt is laid out in its place. Stage holds the focus, so at most one field has it.
 */
#include "widgets/TextInput.h"

#include <cctype>

#include "engine/canvas/Canvas.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/system/Characters.h"
#include "widgets/Stage.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {
namespace {

constexpr float PROMPT_ALPHA = 0.45f;
constexpr float CARET_WIDTH = 4;
constexpr float CARET_BLINK = 1;

}  // namespace

TextInput::TextInput() : TextField(Markup::NONE) { TextField::SetAttribute({"wrap", "false"}); }

bool TextInput::focused() const { return Stage::inst()->focus() == this; }

void TextInput::RequestFocus() { Stage::inst()->SetFocus(this); }

void TextInput::Type(std::string_view typed) {
    // The field holds nothing that it does not draw, so what the player sees is what is sent.
    std::string longer = text();
    for (const char letter : Characters::Shown(typed)) {
        // Tested byte by byte; the cast matters because isdigit is undefined for negative chars.
        if (!_digitsOnly || std::isdigit(static_cast<unsigned char>(letter))) longer += letter;
    }
    Change(Text::Left(longer, _maxLength));
}

// A letter typed with its accent, or an emoji with its modifiers, goes at one press.
void TextInput::DeleteLast() { Change(text().substr(0, Characters::LastStart(text()))); }

void TextInput::Change(const std::string& changed) {
    // Typing into a full field or deleting from an empty one ends here, without a signal.
    if (changed == text()) return;
    SetText(changed);
    onChanged.Send();
}

bool TextInput::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("prompt")) {
        _prompt = attribute.AsText();
        InvalidateLayout();
    } else if (attribute.Is("maxLength")) {
        _maxLength = attribute.AsInt();
    } else if (attribute.Is("digits")) {
        _digitsOnly = attribute.AsFlag();
    } else {
        return TextField::SetAttribute(attribute);
    }
    return true;
}

std::vector<TextRun> TextInput::Runs() const {
    return IsEmpty() ? ParseMarkup(_prompt, Markup::NONE) : TextField::Runs();
}

void TextInput::DrawContent(Canvas& canvas) const {
    // Shown in the first half of each second of unscaled time: at 3.2 yes, at 3.7 no.
    if (focused() && Math::Repeat(Time::UnscaledNow(), CARET_BLINK) < CARET_BLINK / 2) {
        const Rect end = textLayout().endCaret();
        // In an empty field the layout's end lies behind the prompt, so its width is taken off to
        // put the caret in front.
        const float x = IsEmpty() ? end.x - textWidth() - CARET_WIDTH : end.x;
        canvas.DrawBox({textOrigin().x + x, textOrigin().y + end.y, CARET_WIDTH, end.height},
                       ShapeStyle::Flat(color()));
    }
    // Comes after the caret, which keeps its full strength while the prompt is faded.
    if (IsEmpty()) canvas.MultiplyAlpha(PROMPT_ALPHA);
    TextField::DrawContent(canvas);
}

void TextInput::SetPrompt(const std::string& prompt) {
    _prompt = prompt;
    InvalidateLayout();
}

}  // namespace tarnwick
