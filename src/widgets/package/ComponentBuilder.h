#pragma once

#include <functional>

#include "widgets/package/UiPackage.h"

namespace tarnwick {

class Attribute;
class Widget;

// Turns a <component> into widgets.
class ComponentBuilder {
public:
    static Ref<Container> Build(const UiPackage::Definition& definition);
    // Builds it as the package writes it, without any logic of its class.
    static Ref<Container> BuildAsWritten(const UiPackage::Definition& definition);
    // Builds and discards it without any logic of its class; what went wrong, if anything.
    static std::optional<std::string> Verify(const UiPackage::Definition& definition);
    // The classes that are bound to no component, or to the same one as another.
    static List<std::string> VerifyBindings();

    // Applies an attribute in any of its forms: plain, "child.name" or "name:controller".
    static void Apply(Widget& widget, const Attribute& attribute);
    // Runs a step so that a fault in it names the element's place.
    static void At(const XmlNode& node, const std::function<void()>& step);

private:
    using Chain = List<UiPackage::Definition>;

    explicit ComponentBuilder(Container& component) : _component(component) {}

    void BuildFrom(const Chain& chain);
    void AddController(const XmlNode& node);
    void AddTransition(const XmlNode& node);
    void AddElements(const XmlNode& node, Container& parent);
    void AddElement(const XmlNode& node, Container& parent);
    Ref<Widget> MakeElement(const XmlNode& node) const;
    void ApplyAttributes(Widget& widget, const XmlNode& node, const std::string& package) const;
    static void AddShowRules(Widget& widget, const Attribute& attribute);

    Container& _component;
    // Of the component, or of the base, whose elements are being read.
    std::string _package;
};

}  // namespace tarnwick
