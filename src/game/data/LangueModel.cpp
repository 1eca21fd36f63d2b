/*
 * Holds the current language and translates source texts through tables loaded from XML.
 * ChangeLangue sets the code, saves it and reloads both tables; code texts are then looked up by
 * Translation, and UI texts by the hook that LoadUIText installs in UiSettings. Both go through
 * LookUp, which returns the source itself when it has no translation.
 */
#include "game/data/LangueModel.h"

#include "engine/canvas/TextLayout.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/data/Xml.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueTool.h"
#include "game/data/PrefsKey.h"
#include "widgets/UiSettings.h"

namespace tarnwick {

LangueModel::LangueModel() {
    const std::string code =
        Prefs::GetString(PrefsKey::LANGUE_CODE, LangueTool::GetSystemDefaultLangue());
    SetLangueCode(LangueDefine::Find(code) ? code : std::string(LangueCode::en_US));
}

void LangueModel::Init() {
    LoadLangueText();
    LoadUIText();
}

void LangueModel::LoadLangueText() { Load(_codeTexts, CODE_TEXTS_PATH, "code"); }

void LangueModel::LoadUIText() {
    Load(_uiTexts, UI_TEXTS_PATH, "ui");
    UiSettings::inst()->translate = [](const std::string& english) {
        return inst()->LookUp(inst()->_uiTexts, english);
    };
}

void LangueModel::SetLangueCode(std::string code) {
    _langueCode = std::move(code);
    TextLayout::SetLanguage(Text::Replace(_langueCode, "_", "-"), LangueTool::IsRTL(_langueCode));
}

void LangueModel::ChangeLangue(std::string code) {
    if (code == _langueCode) return;
    // The code has to change before Init, because Load builds the resource paths from it.
    SetLangueCode(std::move(code));
    Prefs::SetString(PrefsKey::LANGUE_CODE, _langueCode);
    Init();
}

std::string LangueModel::Translation(std::string_view source) { return LookUp(_codeTexts, source); }

void LangueModel::Load(TextTable& table, std::string_view pathPattern,
                       std::string_view kind) const {
    const std::string path = Format(pathPattern, _langueCode);
    const std::optional<std::string> document = Resources::ReadText(path);
    if (!document) return Log::Error("un find langue {0} text @{1}", kind, _langueCode);

    Guard(path, [&] {
        const XmlNode root = XmlNode::Parse(*document, path);
        // Cleared only after parsing has succeeded, so a malformed document leaves the old texts
        // in place, even those of the previous language.
        table.clear();
        for (const XmlNode& entry : root.children) {
            // Empty translations are left out, so their sources count as untranslated. Of two
            // entries with the same original, emplace keeps the first.
            if (!entry.text.empty()) table.emplace(entry.GetText("original"), entry.text);
        }
    });
}

std::string LangueModel::LookUp(const TextTable& table, std::string_view source) {
    if (const auto found = table.find(source); found != table.end()) return found->second;
    // An empty table records nothing, so texts asked for before Init are not listed as missing.
    if (!table.empty() && !source.empty() && !_untranslated.Contains(source)) {
        _untranslated.emplace_back(source);
    }
    return std::string(source);
}

}  // namespace tarnwick
