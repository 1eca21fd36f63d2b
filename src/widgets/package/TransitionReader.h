#pragma once

#include <string>

namespace tarnwick {

class Container;
class Transition;
class Widget;
struct Timeline;
struct XmlNode;

// Fills a transition of a component from its <transition> element, written in that package.
void ReadTransition(Transition& transition, const XmlNode& node, Container& component,
                    const std::string& package);

// Adds the tracks of a stock effect, at its usual length; a fault if there is none of that name.
void AddStockEffect(Timeline& timeline, const std::string& effect, Widget& target);

}  // namespace tarnwick
