#pragma once
// The content check behind "required" reference fields (FieldBuilder::requiredField).
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// Every required reference left unset (or pointing at something gone) in the tree under
/// `root`, one line each: "<object path>: <Component>.<field>", the path of object names from
/// the root down, joined by '/'.
std::vector<std::string> unsetRequiredReferences(const GameObject& root);

}  // namespace engine
