/*
 * Walks an object tree depth first and lists the required reference fields that are unset, an
 * object's own before those of its children. The path grows by one name per level, giving lines
 * such as "Root/Arm: Type.target".
 */
#include "platform/core/RequiredReferences.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
void collect(const GameObject& object, const std::string& path, std::vector<std::string>& out) {
  for (const auto& component : object.components()) {
    // Optional fields have an empty isSet and are skipped.
    for (const FieldInfo& field : component->type().fields.fields)
      if (field.isSet && !field.isSet(component.get())) out.push_back(path + ": " + component->type().name + "." + field.name);
  }
  for (const Transform* child : object.transform()->children())
    collect(*child->gameObject(), path + "/" + child->gameObject()->name(), out);
}
}  // namespace

std::vector<std::string> unsetRequiredReferences(const GameObject& root) {
  std::vector<std::string> out;
  collect(root, root.name(), out);
  return out;
}

}  // namespace engine
