#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/core/Owner.h"

namespace tarnwick {

// The current language and its two text tables: one for the code and the rows of tables, one for
// the UI packages. Until Init every text is its own translation.
class LangueModel : public Owner, public Global<LangueModel> {
public:
    static constexpr std::string_view CODE_TEXTS_PATH = "Langue/{0}_code";
    static constexpr std::string_view UI_TEXTS_PATH = "Langue/{0}_ui";

    // Starts in the saved language, or else the device's, or else English.
    LangueModel();

    void Init();
    void LoadLangueText();
    void LoadUIText();

    const std::string& langueCode() const { return _langueCode; }
    // Sets the direction of text too, but neither saves nor loads anything.
    void SetLangueCode(std::string code);
    // Saves the choice and loads its tables. The caller broadcasts UPDATELANGUAGE.
    void ChangeLangue(std::string code);

    std::string Translation(std::string_view source);

    // The texts that a loaded table was asked for in vain, each once, in the order of asking.
    const List<std::string>& untranslated() const { return _untranslated; }

private:
    using TextTable = std::map<std::string, std::string, std::less<>>;

    // Logs an error and keeps the table if the resource is missing or malformed.
    void Load(TextTable& table, std::string_view pathPattern, std::string_view kind) const;
    std::string LookUp(const TextTable& table, std::string_view source);

    std::string _langueCode;
    TextTable _codeTexts;
    TextTable _uiTexts;
    List<std::string> _untranslated;
};

}  // namespace tarnwick
