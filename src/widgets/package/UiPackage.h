#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/data/Xml.h"

namespace tarnwick {

class Container;

// The two halves of "ui://Package/Name".
struct UiAddress {
    // What is not of that form has no package, and so names nothing.
    static UiAddress Parse(std::string_view url);

    std::string url() const { return "ui://" + package + "/" + name; }
    // As the canvas knows a picture.
    std::string picturePath() const { return "UI/" + package + "/" + name; }

    std::string package;
    std::string name;
};

// A named colour: flat, or a gradient, with or without the shade of a lip.
struct Palette {
    Color top;
    std::optional<Color> bottom;
    std::optional<Color> lip;
};

// The components, styles, colours and pictures of one folder of assets/ui. A package loads when it
// is first named; widgets keep nothing of it, so it can be removed while they are on screen.
class UiPackage {
public:
    static constexpr const char* THEME = "Theme";

    // An element of a package; it keeps the package's text in memory.
    struct Definition {
        explicit operator bool() const { return node != nullptr; }

        std::shared_ptr<const UiPackage> package;
        const XmlNode* node = nullptr;
    };

    // By name, or by the resource path "UI/" + name. False, and a recorded miss, if there is none.
    static bool AddPackage(std::string_view name);
    // Adds a package, in place of any of that name, from the text of one file.
    static void AddPackageFromText(const std::string& name, std::string_view xml);
    static void RemovePackage(std::string_view name);
    static bool IsAdded(std::string_view name);
    // Of all the shipped packages.
    static List<std::string> AllNames();

    // Empty, and a recorded miss, if there is no such component.
    static Ref<Container> CreateObject(std::string_view package, std::string_view component);
    // A fault if there is none.
    static Ref<Container> Create(std::string_view url);
    static bool HasComponent(std::string_view url);
    static bool HasPicture(std::string_view url);

    // The names of a package's components.
    static List<std::string> ComponentsOf(std::string_view package);
    // The English texts of a package that need a translation, each once.
    static List<std::string> TextsOf(std::string_view package);
    // A package whose root says texts="as-written" (a tool's own captions) is never translated.
    static bool ShowsTextsAsWritten(std::string_view package);
    // Builds every shipped component and every bound one, without their OnConstructed, and turns
    // every page and transition. Answers what went wrong, a line each.
    static List<std::string> VerifyAll();

    // What a name means when it is written in a package; `kind` is the element's tag.
    static Definition Resolve(std::string_view package, std::string_view kind,
                              std::string_view name);
    // The address of a picture or a component, written there as a name or as an address.
    static std::optional<std::string> ResolveUrl(std::string_view package, std::string_view name);
    // One to three colours or their names.
    static std::optional<Palette> FindPalette(std::string_view package, std::string_view text);

    const std::string& name() const { return _name; }

private:
    static std::shared_ptr<const UiPackage> Get(std::string_view name);
    static Definition Lookup(std::string_view kind, const UiAddress& address);
    void AddFile(XmlNode root);

    std::string _name;
    // By tag and name: "style title".
    std::map<std::string, XmlNode, std::less<>> _definitions;
    std::set<std::string, std::less<>> _pictures;
    bool _textsAsWritten = false;
};

}  // namespace tarnwick
