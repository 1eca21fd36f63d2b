#pragma once

#include "engine/canvas/TextLayout.h"
#include "widgets/Widget.h"
#include "widgets/text/Markup.h"

namespace tarnwick {

// A text with bracket markup and variables. Its size is right as soon as it has changed.
class TextField : public Widget {
public:
    TextField() : TextField(Markup::BRACKETS) {}

    // With its variables filled in, and its markup.
    std::string text() const override;
    void SetText(const std::string& text) override;
    // A text that is not ours, such as a player's name: its tags and braces are shown as written.
    void SetPlainText(const std::string& text);
    // For a text that changes often while it is hidden: it is made only once it is read, shown or
    // measured, by the latest function given.
    void SetTextLater(std::function<std::string()> make);
    // Fills {name} in the package's text, or in one that was set; a text or a number.
    TextField& SetVar(const std::string& variable, FormatArgument value);

    Color color() const { return _paint.color; }
    void SetColor(Color color);
    float fontSize() const { return _format.size; }
    void SetFontSize(float size);
    // Empty is UiSettings::defaultFont.
    void SetFont(const std::string& font);
    // Heavier letters than the ordinary face, for a text that has to stand out.
    bool bold() const { return _format.bold; }
    void SetBold(bool bold);

    // Of the letters, whatever the size of the field.
    float textWidth() const { return textLayout().size().x; }
    float textHeight() const { return textLayout().size().y; }
    // Where its letters lie in the field: the box of its lines, aligned as they are drawn.
    Rect lettersRect() const;
    const TextLayout& textLayout() const {
        Settle();
        return _layout;
    }

    bool SetAttribute(const Attribute& attribute) override;

protected:
    explicit TextField(Markup markup);

    virtual std::vector<TextRun> Runs() const;
    // None for a text that is not ours.
    Markup markup() const { return _plain ? Markup::NONE : _markup; }
    Vec2 Arrange(const Room& room) override;
    bool IsEmpty() const override {
        MakeTextNow();
        return _text.empty();
    }
    bool LaysOutWhenNeeded() const override { return true; }
    void DrawContent(Canvas& canvas) const override;
    // Where the layout's top left corner lies in the field.
    Vec2 textOrigin() const;

private:
    bool SetFormatAttribute(const Attribute& attribute);
    void MakeTextNow() const;

    std::string _text;
    // What _text is to become, when it is needed.
    std::function<std::string()> _makeText;
    TextVariables _variables;
    // A text set from code has variables only once one is set: players' names may hold braces.
    bool _hasVariables = false;
    Markup _markup;
    bool _plain = false;
    TextFormat _format;
    TextPaint _paint;
    std::optional<float> _outlineWidth;
    Padding _padding;
    Vec2 _alignment{0.5f, 0.5f};
    TextLayout _layout;
    // The width within which the layout aligned its lines.
    float _layoutWidth = 0;
};

}  // namespace tarnwick
