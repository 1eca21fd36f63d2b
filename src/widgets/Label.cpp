/*
 * Forwards text, icon and title attributes to the children named "title" and "icon", so the label
 * keeps no copy of them.
 */
#include "widgets/Label.h"

#include "widgets/TextField.h"
#include "widgets/package/Attribute.h"

namespace tarnwick {

std::string Label::text() const {
    const Ref<Widget> title = FindChild("title");
    return title ? title->text() : "";
}

std::string Label::icon() const {
    const Ref<Widget> picture = FindChild("icon");
    return picture ? picture->icon() : "";
}

Ref<TextField> Label::titleField() const {
    // A title that is itself a label is asked in turn, down to the first title that is not one.
    const Ref<Label> inner = GetChild("title").As<Label>();
    return inner ? inner->titleField() : Get<TextField>("title");
}

bool Label::SetAttribute(const Attribute& attribute) {
    // The copy can be renamed for the text field while the value stays; "sample" goes on under its
    // own name.
    Attribute forTitle = attribute;
    if (attribute.Is("title")) {
        forTitle.name = "text";
    } else if (attribute.Is("titleColor")) {
        forTitle.name = "color";
    } else if (attribute.Is("icon")) {
        SetIcon(attribute.AsUrl());
        return true;
    } else if (!attribute.Is("sample")) {
        return Container::SetAttribute(attribute);
    }
    return titleField()->SetAttribute(forTitle);
}

}  // namespace tarnwick
