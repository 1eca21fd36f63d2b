/*
 * Looks texts up through LangueModel, except those marked VERBATIM, which come back exactly as
 * written.
 */
#include "game/data/GameText.h"

#include "game/data/LangueModel.h"

namespace tarnwick {

std::string SourceText::operator()() const {
    return treatment == VERBATIM ? std::string(source) : GameText::_(source);
}

std::string GameText::_(std::string_view source) {
    return LangueModel::inst()->Translation(source);
}

}  // namespace tarnwick
