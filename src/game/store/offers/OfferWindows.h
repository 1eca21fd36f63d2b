#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "engine/core/Owner.h"

namespace tarnwick {

class WindowExtend;
enum class GoodsGroup;

// What an offer is about, where its window has to be told.
struct OfferSubject {
    // Of a hero or a goods.
    std::string id;
    // A pet's id, or a theme gift's index.
    int number = 0;
};

// How the pop-up queue opens each of its windows, by the name of the class. An offer whose window
// has no opener is never made.
class OfferWindows : public Global<OfferWindows> {
public:
    // Empty when the window manager refuses.
    using Opener = std::function<Ref<WindowExtend>(const OfferSubject&)>;

    OfferWindows();

    // What the membership window sells: the diamond membership, and to its holders the supreme.
    static GoodsGroup GetMembershipToOffer();

    Map<std::string, Opener> openers;
};

}  // namespace tarnwick
