/*
 * Keeps UI packages in memory and finds what a name written in one of them stands for. Get loads a
 * folder on first use and stores the package in a global map, and the lookups go through it, so
 * even a question such as HasPicture may read files. Names are turned into candidate addresses
 * that are tried in order, and a component that is found goes on to ComponentBuilder. A Definition
 * shares ownership of its package, so it stays valid after the package is removed or replaced.
 */
#include "widgets/package/UiPackage.h"

#include "engine/core/Global.h"
#include "engine/core/Text.h"
#include "engine/data/Resources.h"
#include "widgets/Container.h"
#include "widgets/package/Attribute.h"
#include "widgets/package/ComponentBuilder.h"
#include "widgets/text/Markup.h"

namespace tarnwick {
namespace {

constexpr std::string_view SCHEME = "ui://";
constexpr std::string_view FOLDER = "UI/";
constexpr std::string_view PICTURE_EXTENSION = ".svg";

// The transparent comparison lets the map be searched with a string_view, without making a string
// for each lookup.
struct AddedPackages {
    std::map<std::string, std::shared_ptr<const UiPackage>, std::less<>> byName;
};

auto& Added() { return GlobalState<AddedPackages>().byName; }

std::string_view WithoutFolder(std::string_view name) {
    return name.starts_with(FOLDER) ? name.substr(FOLDER.size()) : name;
}

// What a name that is written in a package may stand for, in the order of trying.
List<UiAddress> Candidates(std::string_view package, std::string_view name) {
    // A full address has one meaning, so it does not fall back to the theme.
    if (name.starts_with(SCHEME)) return {UiAddress::Parse(name)};
    // Split at the first dot: "Shop.coin" is coin in the package Shop, and nothing else is tried.
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        return {{std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))}};
    }
    // A plain name is looked for at home first, so a package can override what the theme defines
    // under the same name.
    return {{std::string(package), std::string(name)}, {UiPackage::THEME, std::string(name)}};
}

// Reads one word as a palette. A word that means no colour gives nullopt rather than a fault,
// which leaves the reaction to the caller.
std::optional<Palette> FindOneColor(std::string_view package, std::string_view word) {
    // This is a real colour, fully transparent, and not a failure.
    if (word == "none") return Palette{{0, 0, 0, 0}};
    if (word.starts_with('#')) {
        const auto color = Color::TryParse(word);
        return color ? std::optional(Palette{*color}) : std::nullopt;
    }
    // Only the last dot can start a part. "Theme.gold.lip" looks up "Theme.gold" and takes its
    // lip, while "Theme.gold" ends in no part and is looked up whole.
    const size_t dot = word.rfind('.');
    const std::string_view part = dot == std::string_view::npos ? "" : word.substr(dot + 1);
    const bool isPart = part == "top" || part == "bottom" || part == "lip";
    const auto named = UiPackage::Resolve(package, "color", isPart ? word.substr(0, dot) : word);
    if (!named) return std::nullopt;

    // The value is read in the package that defines the colour, not in the one that asks, so that
    // names inside it keep their meaning.
    const auto palette =
        UiPackage::FindPalette(named.package->name(), named.node->Require("value"));
    if (!palette || !isPart) return palette;
    // A missing shade falls back to the one before it. For a flat colour all three parts are the
    // same, and for a gradient without a lip, "lip" gives the bottom shade.
    const Color bottom = palette->bottom.value_or(palette->top);
    return Palette{part == "top"      ? palette->top
                   : part == "bottom" ? bottom
                                      : palette->lip.value_or(bottom)};
}

void CollectTexts(const XmlNode& node, List<std::string>& texts) {
    for (const auto& [name, value] : node.attributes) {
        if (!Attribute::HoldsText(name)) continue;
        // A colon in the attribute's name means one text per page, so "Buy|Sold" is collected as
        // two texts.
        const bool byPage = Text::Contains(name, ":");
        for (const std::string& text :
             byPage ? Text::Split(value, '|') : List<std::string>{value}) {
            if (HasWords(text) && !texts.Contains(text)) texts.Add(text);
        }
    }
    for (const XmlNode& child : node.children) CollectTexts(child, texts);
}

}  // namespace

UiAddress UiAddress::Parse(std::string_view url) {
    const size_t slash = url.find('/', SCHEME.size());
    if (!url.starts_with(SCHEME) || slash == std::string_view::npos) return {"", std::string(url)};
    return {std::string(url.substr(SCHEME.size(), slash - SCHEME.size())),
            std::string(url.substr(slash + 1))};
}

std::shared_ptr<const UiPackage> UiPackage::Get(std::string_view name) {
    // The map is asked before the folder, which is how a package added from text takes the place
    // of a shipped one.
    if (const auto at = Added().find(name); at != Added().end()) return at->second;
    // Text that is no address parses to an empty package name. Without this line the whole UI
    // folder would be listed as if it were one package.
    if (name.empty()) return nullptr;
    const std::string folder = std::string(FOLDER).append(name);
    const std::vector<std::string> files = Resources::List(folder);
    // A miss is not stored, so the next call looks in the folder again.
    if (files.empty()) return nullptr;

    const auto package = std::make_shared<UiPackage>();
    package->_name = name;
    for (const std::string& file : files) {
        if (!file.ends_with(PICTURE_EXTENSION)) {
            package->AddFile(XmlNode::Load(file));
            continue;
        }
        // Cuts off the folder, its slash and the extension. For "UI/Shop/coin.svg" start is 8, and
        // 16 - 8 - 4 leaves the four letters of "coin".
        const size_t start = folder.size() + 1;
        package->_pictures.insert(
            file.substr(start, file.size() - start - PICTURE_EXTENSION.size()));
    }
    // Stored only after every file has been read, so no lookup finds a half-filled package.
    return Added()[package->_name] = package;
}

// Takes the tree by value so that its elements can be moved into the map.
void UiPackage::AddFile(XmlNode root) {
    // The mark in one file is enough for the whole package.
    if (root.GetText("texts") == "as-written") _textsAsWritten = true;
    for (XmlNode& node : root.children) {
        if (node.name == "picture") continue;
        // The key must be made before the node is moved away. Of two elements with the same tag
        // and name, the one read last stays.
        const std::string key = node.name + " " + node.Require("name");
        _definitions[key] = std::move(node);
    }
}

bool UiPackage::AddPackage(std::string_view name) {
    if (Get(WithoutFolder(name))) return true;
    Resources::RecordMiss(std::string(FOLDER).append(WithoutFolder(name)));
    return false;
}

// Such a package has no pictures, since only Get collects them. The text is parsed before the map
// changes, and a Definition from the replaced package keeps that one alive.
void UiPackage::AddPackageFromText(const std::string& name, std::string_view xml) {
    const auto package = std::make_shared<UiPackage>();
    package->_name = name;
    package->AddFile(XmlNode::Parse(xml, name));
    Added()[name] = package;
}

// The package is forgotten, not blocked: the next lookup of a shipped one loads its folder again.
void UiPackage::RemovePackage(std::string_view name) {
    Added().erase(std::string(WithoutFolder(name)));
}

// Asks the map directly, because Get would load the package.
bool UiPackage::IsAdded(std::string_view name) { return Added().contains(WithoutFolder(name)); }

List<std::string> UiPackage::AllNames() {
    List<std::string> names;
    for (const std::string& file : Resources::List("UI")) {
        // The files of a package share its folder, so "UI/Shop/coin.svg" and its neighbours all
        // give "Shop", which is listed once.
        const std::string name = Text::Split(WithoutFolder(file), '/').front();
        if (!names.Contains(name)) names.Add(name);
    }
    return names;
}

UiPackage::Definition UiPackage::Lookup(std::string_view kind, const UiAddress& address) {
    const auto package = Get(address.package);
    if (!package) return {};
    const auto at = package->_definitions.find(std::string(kind) + " " + address.name);
    // The node lies inside the package's map, so the shared pointer has to travel with it.
    return at == package->_definitions.end() ? Definition{} : Definition{package, &at->second};
}

UiPackage::Definition UiPackage::Resolve(std::string_view package, std::string_view kind,
                                         std::string_view name) {
    for (const UiAddress& address : Candidates(package, name)) {
        if (Definition definition = Lookup(kind, address)) return definition;
    }
    return {};
}

std::optional<std::string> UiPackage::ResolveUrl(std::string_view package, std::string_view name) {
    for (const UiAddress& address : Candidates(package, name)) {
        const std::string url = address.url();
        if (HasPicture(url) || HasComponent(url)) return url;
    }
    return std::nullopt;
}

std::optional<Palette> UiPackage::FindPalette(std::string_view package, std::string_view text) {
    const List<std::string> words = Text::Words(Text::Replace(text, ",", " "));
    // A single word keeps its whole palette, with gradient and lip.
    if (words.Count() == 1) return FindOneColor(package, words.front());
    if (words.empty() || words.Count() > 3) return std::nullopt;
    std::array<std::optional<Color>, 3> shades;
    for (int i = 0; i < words.Count(); ++i) {
        const auto color = FindOneColor(package, words[i]);
        if (!color) return std::nullopt;
        // Among several words, each gives only its top shade. If gold is itself a gradient, "gold
        // silver" runs from the top of gold to the top of silver and has no lip.
        shades[i] = color->top;
    }
    return Palette{*shades[0], shades[1], shades[2]};
}

bool UiPackage::HasComponent(std::string_view url) {
    return static_cast<bool>(Lookup("component", UiAddress::Parse(url)));
}

bool UiPackage::HasPicture(std::string_view url) {
    const UiAddress address = UiAddress::Parse(url);
    const auto package = Get(address.package);
    return package && package->_pictures.contains(address.name);
}

Ref<Container> UiPackage::CreateObject(std::string_view package, std::string_view component) {
    const std::string url = UiAddress{std::string(package), std::string(component)}.url();
    if (HasComponent(url)) return Create(url);
    Resources::RecordMiss(url);
    return nullptr;
}

// Unlike CreateObject, which records a miss and returns null, this treats a missing component as a
// fault.
Ref<Container> UiPackage::Create(std::string_view url) {
    const Definition component = Lookup("component", UiAddress::Parse(url));
    if (!component) Fail("there is no component {0}", url);
    return ComponentBuilder::Build(component);
}

Ref<Container> detail::CreateComponent(std::string_view url) { return UiPackage::Create(url); }

List<std::string> UiPackage::ComponentsOf(std::string_view package) {
    const auto found = Get(package);
    if (!found) Fail("there is no package {0}", package);
    List<std::string> names;
    for (const auto& [key, node] : found->_definitions) {
        // The map is sorted and these keys share the same beginning, so the names come out sorted
        // as well.
        if (node.name == "component") names.Add(node.Require("name"));
    }
    return names;
}

List<std::string> UiPackage::TextsOf(std::string_view package) {
    const auto found = Get(package);
    if (!found) Fail("there is no package {0}", package);
    List<std::string> texts;
    for (const auto& [key, node] : found->_definitions) CollectTexts(node, texts);
    return texts;
}

bool UiPackage::ShowsTextsAsWritten(std::string_view package) {
    const auto found = Get(package);
    return found && found->_textsAsWritten;
}

List<std::string> UiPackage::VerifyAll() {
    List<std::string> faults = ComponentBuilder::VerifyBindings();
    for (const std::string& name : AllNames()) Get(name);
    // The map now holds the shipped packages and those added from text. The loop runs over a copy,
    // so that a build which adds or removes a package cannot disturb it.
    for (const auto& [name, package] : std::map(Added())) {
        for (const auto& [key, node] : package->_definitions) {
            if (node.name != "component") continue;
            const auto fault = ComponentBuilder::Verify({package, &node});
            if (fault && !faults.Contains(*fault)) faults.Add(*fault);
        }
    }
    return faults;
}

}  // namespace tarnwick
