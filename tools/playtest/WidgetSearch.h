#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Owner.h"

namespace tarnwick {

class Widget;

// The widget at a path of child names and row numbers; throws if there is none. The first name is
// sought among all that is visible, in the top window first.
Ref<Widget> FindWidget(const std::string& path);

// What is visible of a widget and of all inside it, the outermost first.
List<Ref<Widget>> VisibleWithin(const Ref<Widget>& widget);

}  // namespace tarnwick
