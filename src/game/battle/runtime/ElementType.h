/*
 * Tells the elements apart, with NONE as the zero value.
 */
#pragma once

namespace tarnwick {

enum class ElementType { NONE, ICE, FIRE, POISON, THUNDER };

}  // namespace tarnwick
