/*
 * Words the fault for a listener whose parameter type differs from the argument sent.
 */
#include "game/core/EventArgument.h"

#include "engine/core/Fault.h"

namespace tarnwick {

void EventArgument::FailType(const std::type_info& wanted) const {
    Fail("a listener takes {0}, but the event carries {1}", TypeName(wanted),
         _type ? TypeName(*_type) : "nothing");
}

}  // namespace tarnwick
