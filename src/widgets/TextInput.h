#pragma once

#include "widgets/TextField.h"

namespace tarnwick {

// One line of text that the player types at its end, once a tap has given it the focus.
class TextInput : public TextField {
public:
    TextInput();

    bool focused() const;
    void RequestFocus();
    // What the keys do.
    void Type(std::string_view typed);
    void DeleteLast();
    // The hint shown while the field is empty.
    const std::string& prompt() const { return _prompt; }
    void SetPrompt(const std::string& prompt);

    bool SetAttribute(const Attribute& attribute) override;

    // The player has changed the text, or pressed Enter.
    Signal<> onChanged;
    Signal<> onSubmit;

protected:
    std::vector<TextRun> Runs() const override;
    void DrawContent(Canvas& canvas) const override;
    bool TakesTouch() const override { return true; }

private:
    void Change(const std::string& changed);

    std::string _prompt;
    int _maxLength = std::numeric_limits<int>::max();
    bool _digitsOnly = false;
};

}  // namespace tarnwick
