/*
 * Reads shipped tables and saved values: a bad table throws, while a bad saved value is handed to
 * Prefs to be set aside. Both pass the content to a callback that runs inside the try block, so a
 * fault in the callback counts as a fault in the data.
 */
#include "game/data/JsonTool.h"

#include "game/core/AssetManager.h"
#include "game/data/EncryptTool.h"

namespace tarnwick {

void ReadTable(std::string_view path, const std::function<void(const Json&)>& read) {
    const std::optional<TextAsset> asset = AssetManager::Load<TextAsset>(std::string(path));
    if (!asset) Fail("The table {0} is missing", path);
    try {
        read(Json::Parse(EncryptTool::DecryptTextAsset(asset->text)));
    } catch (const std::exception& fault) {
        Fail("The table {0} cannot be read: {1}", path, fault.what());
    }
}

bool ReadSavedText(std::string_view key, const std::function<void(const std::string&)>& read) {
    const std::optional<Prefs::Value> value = Prefs::Get(key);
    if (!value) return false;
    try {
        const auto* text = std::get_if<std::string>(&*value);
        // Raised inside the try, so a number under the key is treated like a malformed text.
        if (!text) Fail("it is a number where a text belongs");
        if (text->empty()) return false;
        read(*text);
        return true;
    } catch (const std::exception& fault) {
        Prefs::SetAsideUnreadable(key, fault.what());
        return false;
    }
}

std::optional<DateTime> LoadSavedDate(std::string_view key) {
    std::optional<DateTime> date;
    // If Parse throws, the assignment never happens and the date stays empty, so the returned flag
    // can be ignored.
    ReadSavedText(key, [&](const std::string& text) { date = DateTime::Parse(text); });
    return date;
}

void SaveDate(std::string_view key, DateTime date) { Prefs::SetString(key, date.ToText()); }

}  // namespace tarnwick
