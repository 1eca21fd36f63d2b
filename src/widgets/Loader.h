#pragma once

#include "widgets/Image.h"

namespace tarnwick {

// An image whose address may also name a component, which it then builds and centres.
class Loader : public Image {
public:
    // Empty while it shows a picture or nothing.
    Ref<Container> component() const { return _component; }

protected:
    void Load() override;

private:
    Ref<Container> _component;
};

}  // namespace tarnwick
