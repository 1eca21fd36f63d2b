/*
 * Packs the UI packages: reads their XML files, catalogues the definitions by kind, copies the SVG
 * files and draws each picture as an SVG document of its own. A definition belongs to the package
 * named by the first folder of its path, and names are resolved from there. PictureWriter walks a
 * picture recursively, pulling in other pictures and resolving colours, and gathers the gradients
 * and filters it meets for the head of the document. Pictures are written only after all XML files
 * are read, because they may refer to pictures and colours of other files and packages.
 */
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "Packer.h"
#include "Steps.h"
#include "engine/data/Xml.h"

namespace tarnwick {
namespace {

constexpr const char* THEME = "Theme";
constexpr float DEFAULT_SIDE = 100;
constexpr float DEFAULT_INK_WIDTH = 5;
constexpr int MAX_INCLUDE_DEPTH = 16;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The first folder counts and deeper ones do not: "Hud/Icons/Coin" belongs to Hud. A file directly
// under ui/ fails.
std::string PackageOf(const Source& source) {
    const size_t slash = source.name.find('/');
    if (slash == std::string::npos) source.Fail("belongs in the folder of a package");
    return source.name.substr(0, slash);
}

struct Definition {
    std::string package;
    XmlNode node;
};

// The definitions of one kind in all packages.
class Catalogue {
public:
    void Add(const std::string& package, const XmlNode& node) {
        // try_emplace leaves an existing entry alone, so the first definition stays and the fault
        // can say where it is.
        const auto [at, added] =
            _byKey.try_emplace(package + "." + node.Require("name"), Definition{package, node});
        if (added) return;
        const XmlNode& first = at->second.node;
        node.Fail(fmt::format("{} is also defined at {}:{}", at->first, first.file, first.line));
    }

    // What `name` means when written in `package`, or null.
    const Definition* Find(const std::string& package, const std::string& name) const {
        // The nearest meaning wins. For "Gold" written in Hud the keys tried are "Hud.Gold",
        // "Theme.Gold" and "Gold"; the last one matches only names that already carry their
        // package, such as "Shop.Gold".
        for (const std::string& key : {package + "." + name, THEME + ("." + name), name}) {
            if (const auto at = _byKey.find(key); at != _byKey.end()) return &at->second;
        }
        return nullptr;
    }

    const std::map<std::string, Definition>& all() const { return _byKey; }

private:
    std::map<std::string, Definition> _byKey;
};

// Turns one <picture> into a plain SVG document, with its includes and named colours spelt out.
class PictureWriter {
public:
    PictureWriter(const Catalogue& pictures, const Catalogue& colors)
        : _pictures(pictures), _colors(colors) {}

    std::string Write(const Definition& picture) {
        // Has to come first. It fills _definitions, which go into the head below, and its depth
        // check stops a circle of "from" links, which SizeOf would follow without end.
        const std::string body = Body(picture, {});
        const std::vector<float> size = SizeOf(picture);
        std::string definitions;
        for (const auto& [id, definition] : _definitions) definitions += definition;
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
            R"(viewBox="0 0 {0} {1}" stroke-linejoin="round" stroke-linecap="round">)"
            "<defs>{2}</defs>{3}</svg>\n",
            size.front(), size.back(), definitions, body);
    }

private:
    // Passed by value on the way down, so what a picture or an include adds holds for its own
    // content and not for its siblings. For the same reason depth counts nesting, not the number
    // of includes.
    struct Context {
        std::string package;
        // The innermost first.
        std::vector<std::pair<std::string, std::string>> swaps;
        int depth = 0;
    };

    const Definition& Named(const std::string& package, const XmlNode& user,
                            std::string_view attribute) const {
        const Definition* picture = _pictures.Find(package, user.Require(attribute));
        if (!picture) user.Fail("there is no <picture> " + user.Require(attribute));
        return *picture;
    }

    // A picture without a size takes that of the picture it is made from, through as many links as
    // needed, and ends at the default square.
    std::vector<float> SizeOf(const Definition& picture) const {
        const std::vector<float> size = picture.node.GetFloats("size");
        if (!size.empty()) return size;
        if (picture.node.Has("from")) return SizeOf(Named(picture.package, picture.node, "from"));
        return {DEFAULT_SIDE};
    }

    static void AddSwaps(const XmlNode& node, Context& context) {
        for (const std::string& swap : Words(node.GetText("swap"))) {
            const size_t equals = swap.find('=');
            if (equals == std::string::npos) node.Fail("a swap is written old=new");
            // Goes to the front, ahead of the swaps of the pictures further out, because Paint
            // applies the list in a single pass.
            context.swaps.emplace(context.swaps.begin(), swap.substr(0, equals),
                                  swap.substr(equals + 1));
        }
    }

    std::string Body(const Definition& picture, Context context) {
        const XmlNode& node = picture.node;
        node.AllowOnly({"name", "size", "ink", "from", "grey", "swap"});
        if (++context.depth > MAX_INCLUDE_DEPTH) node.Fail("the picture includes itself");
        // From here on names are looked up from the package of this picture, not from that of the
        // picture that includes it.
        context.package = picture.package;
        AddSwaps(node, context);

        std::string body =
            node.Has("from") ? Body(Named(picture.package, node, "from"), context) : "";
        for (const XmlNode& child : node.children) body += Element(child, context);
        const float inkWidth = node.GetFloat("ink", DEFAULT_INK_WIDTH);
        const std::string outline = inkWidth > 0
                                        ? fmt::format(R"(stroke="{}" stroke-width="{}")",
                                                      Paint(node, "ink", false, context), inkWidth)
                                        : R"(stroke="none")";
        return fmt::format("<g {}{}>{}</g>", outline, node.GetBool("grey") ? GreyFilter() : "",
                           body);
    }

    std::string GreyFilter() {
        // The region reaches one box size beyond the shape on each side, as the box of an SVG
        // element leaves out its strokes, which would otherwise be cut. The fixed key keeps one
        // filter per document.
        _definitions["grey"] = R"(<filter id="grey" x="-1" y="-1" width="3" height="3">)"
                               R"(<feColorMatrix type="saturate" values="0"/></filter>)";
        // The longer delimiter is needed because the text itself contains a parenthesis followed
        // by a quote, which would end a plain raw string.
        return R"svg( filter="url(#grey)")svg";
    }

    std::string Element(const XmlNode& node, Context context) {
        const bool isInclude = node.name == "include";
        const std::string tag = isInclude ? "g" : node.name;
        std::string text = "<" + tag;
        for (const auto& [name, value] : node.attributes) {
            // Both only steer the include. Other attributes, such as a transform, move on to the
            // group that takes its place.
            if (isInclude && (name == "src" || name == "swap")) continue;
            const bool isPaint = name == "fill" || name == "stroke" || name == "stop-color";
            text += fmt::format(
                R"( {}="{}")", name,
                EscapeXml(isPaint ? Paint(node, value, name == "fill", context) : value));
        }
        text += ">" + EscapeXml(node.text);
        if (isInclude) {
            // Added after the attributes are written, so the swaps reach the included picture and
            // the children, but not paints on the include itself.
            AddSwaps(node, context);
            text += Body(Named(context.package, node, "src"), context);
        }
        for (const XmlNode& child : node.children) text += Element(child, context);
        return text + "</" + tag + ">";
    }

    // Only fills get gradients: a level line has no height for one to run over.
    std::string Paint(const XmlNode& node, const std::string& value, bool allowGradient,
                      const Context& context) {
        if (value == "none" || value.starts_with("url(")) return value;
        const size_t dot = value.find('.');
        std::string name = value.substr(0, dot);
        const std::string part = dot == std::string::npos ? "" : value.substr(dot + 1);
        // One swap may build on another: with Coat=Skin inside and Skin=Frog further out, "Coat"
        // becomes Skin and then Frog.
        for (const auto& [from, to] : context.swaps) {
            if (name == from) name = to;
        }
        if (name.starts_with('#')) return name;

        const Definition* color = _colors.Find(context.package, name);
        // Asked only after the lookup, so a package or the theme can define its own white and
        // black.
        if (!color && (name == "white" || name == "black")) return name;
        if (!color) node.Fail("there is no colour " + name);
        const std::vector<std::string> shades = Words(color->node.Require("value"));
        const auto shade = [&](size_t index) {
            // Missing shades fall back to the last one: with the value "#fc0 #c80", "lip" asks for
            // index 2 and gets "#c80".
            return shades.at(std::min(index, shades.size() - 1));
        };
        if (part == "bottom") return shade(1);
        if (part == "lip") return shade(2);
        if (!part.empty() && part != "top") node.Fail("a colour has no part " + part);
        // Naming the part "top" is how a fill asks for the flat first shade of a colour that would
        // otherwise run as a gradient.
        if (!part.empty() || !allowGradient || shades.size() == 1) return shade(0);

        // The package is part of the id because one document can contain pictures from several
        // packages with colours of the same name. Using a colour twice writes the same entry
        // again.
        const std::string id = color->package + "-" + name;
        _definitions[id] =
            fmt::format(R"(<linearGradient id="{}" x2="0" y2="1"><stop stop-color="{}"/>)"
                        R"(<stop offset="1" stop-color="{}"/></linearGradient>)",
                        id, shade(0), shade(1));
        return "url(#" + id + ")";
    }

    const Catalogue& _pictures;
    const Catalogue& _colors;
    std::map<std::string, std::string> _definitions;
};

}  // namespace

// Every picture becomes an SVG file. The other definitions ship as written, so that an error found
// while building a component can name its line.
void PackUi(Packer& packer) {
    std::map<std::string, Catalogue> byKind{
        {"picture", {}}, {"color", {}}, {"style", {}}, {"component", {}}};
    packer.ForEach("ui", ".xml", [&](const Source& source) {
        const XmlNode root = source.ReadXml();
        if (root.name != "package") root.Fail("the root element must be <package>");
        for (const XmlNode& node : root.children) {
            if (!byKind.contains(node.name)) node.Fail("a package holds no <" + node.name + ">");
            byKind[node.name].Add(PackageOf(source), node);
        }
        // A file that holds only pictures is not shipped, since they go out as SVG files of their
        // own.
        if (root.ChildrenNamed("picture").size() < root.children.size()) {
            packer.Write("UI/" + source.name + ".xml", source.Read());
        }
    });
    packer.ForEach("ui", ".svg", [&](const Source& source) {
        // Folders below the package are dropped: Hud/Icons/Coin.svg becomes UI/Hud/Coin.svg. A
        // picture named Coin in Hud wants the same path, and the packer then reports the second
        // claim.
        packer.Write(fmt::format("UI/{}/{}", PackageOf(source), source.file.filename().string()),
                     source.Read());
    });
    for (const auto& [key, picture] : byKind["picture"].all()) {
        packer.Attempt(picture.node.file, [&] {
            packer.Write(fmt::format("UI/{}/{}.svg", picture.package, picture.node.Require("name")),
                         PictureWriter(byKind["picture"], byKind["color"]).Write(picture));
        });
    }
}

}  // namespace tarnwick
