#pragma once

#include "widgets/Container.h"

namespace tarnwick {

class TextField;

// A component whose text and icon are those of its children "title" and "icon".
class Label : public Container {
public:
    std::string text() const override;
    void SetText(const std::string& text) override { GetChild("title")->SetText(text); }
    std::string icon() const override;
    void SetIcon(const std::string& url) override { GetChild("icon")->SetIcon(url); }

    // For its variables, colour and size; found through a title that is itself a label.
    Ref<TextField> titleField() const;

    bool SetAttribute(const Attribute& attribute) override;
};

}  // namespace tarnwick
