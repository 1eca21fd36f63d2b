/*
 * Holds a text in raw form and lays it out only when its size or letters are needed. Setters
 * change the text or format and ask for a new layout if something that affects it differs; Arrange
 * then parses the filled-in text into runs and builds the layout that drawing uses. A text given
 * as a function stays unmade until a reader calls for it, so code that uses _text must call
 * MakeTextNow first. Colours and outlines belong to the paint and need no layout.
 */
#include "widgets/TextField.h"

#include "engine/canvas/Canvas.h"
#include "widgets/UiSettings.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {
namespace {

constexpr float OUTLINE_PER_TYPE_SIZE = 1.f / 8;

TextAlign AlignOf(float fraction) {
    // Only exactly 0 and 1 mean the sides; anything else, 0.25 as well as 0.5, centres the lines.
    return fraction == 0 ? TextAlign::LEFT : fraction == 1 ? TextAlign::RIGHT : TextAlign::CENTER;
}

}  // namespace

TextField::TextField(Markup markup) : _markup(markup), _format{.wrap = true, .shrink = true} {}

std::string TextField::text() const {
    MakeTextNow();
    return _hasVariables && !_plain ? FillVariables(_text, _variables) : _text;
}

void TextField::SetText(const std::string& text) {
    // Dropped even if the text turns out to be the same, or the older function would later
    // overwrite it.
    _makeText = nullptr;
    const bool hasVariables = !_variables.empty();
    // The flags are compared too, because the same characters can be drawn differently with
    // variables or markup switched on or off.
    if (text == _text && hasVariables == _hasVariables && !_plain) return;
    _text = text;
    _hasVariables = hasVariables;
    _plain = false;
    InvalidateLayout();
}

void TextField::SetPlainText(const std::string& text) {
    _makeText = nullptr;
    if (text == _text && _plain) return;
    _text = text;
    _hasVariables = false;
    _plain = true;
    InvalidateLayout();
}

void TextField::SetTextLater(std::function<std::string()> make) {
    if (shown()) return SetText(make());
    _makeText = std::move(make);
    InvalidateLayout();
}

// As SetText would have, without a layout: the one that asked for the text follows.
void TextField::MakeTextNow() const {
    if (!_makeText) return;
    auto& self = const_cast<TextField&>(*this);
    // The function is taken out before it runs, so if it reads this field's text it gets the old
    // one instead of calling itself again. The cast is needed because const readers such as text()
    // come through here.
    self._text = std::exchange(self._makeText, nullptr)();
    self._hasVariables = !_variables.empty();
    self._plain = false;
}

TextField& TextField::SetVar(const std::string& variable, FormatArgument value) {
    const std::string before = text();
    _variables[variable] = ToText(value);
    _hasVariables = true;
    // Compares the filled-in texts, so a variable that the text does not use, or a value that
    // reads the same, costs no layout.
    if (text() != before) InvalidateLayout();
    return *this;
}

void TextField::SetColor(Color color) {
    _paint.color = color;
    // Without this, a bottom colour from the "color" attribute would remain under the new one.
    _paint.bottomColor.reset();
}

void TextField::SetFontSize(float size) {
    if (std::exchange(_format.size, size) != size) InvalidateLayout();
}

void TextField::SetFont(const std::string& font) {
    if (std::exchange(_format.font, font) != font) InvalidateLayout();
}

void TextField::SetBold(bool bold) {
    if (std::exchange(_format.bold, bold) != bold) InvalidateLayout();
}

bool TextField::SetAttribute(const Attribute& attribute) {
    if (attribute.Is("color")) {
        const Palette palette = attribute.AsPalette();
        _paint.color = palette.top;
        _paint.bottomColor = palette.bottom;
    } else if (attribute.Is("outline")) {
        _paint.outline = attribute.AsColor();
    } else if (attribute.Is("outlineWidth")) {
        _outlineWidth = attribute.AsNumber();
    } else if (SetFormatAttribute(attribute)) {
        InvalidateLayout();
    } else {
        return Widget::SetAttribute(attribute);
    }
    return true;
}

bool TextField::SetFormatAttribute(const Attribute& attribute) {
    if (attribute.Is("text") || attribute.Is("sample")) {
        _makeText = nullptr;
        _text = attribute.Is("text") ? attribute.AsText() : attribute.value;
        // Set without waiting for SetVar, so a package's text always goes through FillVariables
        // unless it is plain.
        _hasVariables = true;
    } else if (attribute.Is("font")) {
        // This attribute carries the type size; the face comes from SetFont.
        _format.size = attribute.AsNumber();
    } else if (attribute.Is("align")) {
        const auto alignment = attribute.AsAlignment();
        for (const Axis axis : BOTH_AXES)
            _alignment[axis] = alignment[axis].value_or(_alignment[axis]);
    } else if (attribute.Is("pad")) {
        _padding = attribute.AsPadding();
    } else if (attribute.Is("wrap")) {
        _format.wrap = attribute.AsFlag();
    } else if (attribute.Is("bold")) {
        _format.bold = attribute.AsFlag();
    } else if (attribute.Is("lineSpacing")) {
        _format.lineSpacing = attribute.AsNumber();
    } else if (attribute.Is("letterSpacing")) {
        _format.letterSpacing = attribute.AsNumber();
    } else if (attribute.Is("markup")) {
        // Can only switch markup off: a true flag leaves the constructor's choice alone.
        if (!attribute.AsFlag()) _markup = Markup::NONE;
    } else {
        return false;
    }
    return true;
}

std::vector<TextRun> TextField::Runs() const { return ParseMarkup(text(), markup()); }

Vec2 TextField::Arrange(const Room& room) {
    const auto inside = [&](float length, Axis axis) {
        // At least 1, however large the padding: a width of 20 with 30 of padding gives 1. At 0
        // the width would count as not given when _layoutWidth is chosen below.
        return std::max(1.f, length - _padding.total()[axis]);
    };
    TextFormat format = _format;
    if (format.font.empty()) format.font = UiSettings::inst()->defaultFont;
    format.align = AlignOf(_alignment.x);
    if (room.widthLimit != UNLIMITED) format.width = inside(room.widthLimit, AXIS_X);
    if (room.size[AXIS_Y]) format.height = inside(*room.size[AXIS_Y], AXIS_Y);
    _layout = TextLayout(Runs(), format);
    _layoutWidth = format.width > 0 ? format.width : textWidth();
    return _layout.size() + _padding.total();
}

Vec2 TextField::textOrigin() const {
    // Shares out the space left over: a field of 200 with 10 of padding on both sides and a layout
    // of 100 leaves 80, so centred text starts at 10 + 40 = 50.
    return _padding.start +
           (size() - _padding.total() - Vec2(_layoutWidth, textHeight())) * _alignment;
}

Rect TextField::lettersRect() const {
    const Vec2 letters = textLayout().size();
    // Adds the shift of the lines within the layout: letters of 100 in a width of 180, aligned
    // right, start 80 further in.
    const Vec2 origin = textOrigin() + Vec2((_layoutWidth - letters.x) * _alignment.x, 0);
    return {origin.x, origin.y, letters.x, letters.y};
}

void TextField::DrawContent(Canvas& canvas) const {
    TextPaint paint = _paint;
    if (paint.outline.a > 0) {
        // Follows the layout's scale, so the outline keeps its proportion to the letters: size 40
        // gives 5, and 2.5 at a scale of one half.
        paint.outlineWidth =
            _outlineWidth.value_or(_format.size * OUTLINE_PER_TYPE_SIZE) * _layout.scale();
    }
    canvas.DrawText(_layout, textOrigin(), paint);
}

}  // namespace tarnwick
