/*
 * Reads JSON into reflected fields, copies those fields into clones and maps content names to
 * component types. A load looks up each key's FieldInfo and runs its loader, while the LoadContext
 * tracks the field path so that a failure can say where it happened.
 */
#include "platform/core/Reflection.h"

#include <algorithm>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

void LoadContext::fail(std::string_view message) const {
  std::string text = file_;
  if (!object_.empty()) text += ": object '" + object_ + "'";
  if (!component_.empty()) text += ", component '" + component_ + "'";
  if (!fieldPath_.empty()) {
    text += ", field '";
    for (size_t i = 0; i < fieldPath_.size(); ++i) {
      // Index parts attach without a dot: "items", "[2]", "speed" become items[2].speed.
      if (i > 0 && fieldPath_[i][0] != '[') text += '.';
      text += fieldPath_[i];
    }
    text += "'";
  }
  text += ": ";
  text += message;
  throw ContentError(text);
}

void LoadContext::pushField(std::string_view name) { fieldPath_.emplace_back(name); }
void LoadContext::popField() {
  if (!fieldPath_.empty()) fieldPath_.pop_back();
}

GameObject* LoadContext::objectById(int64_t id) const {
  auto it = ids_.find(id);
  return it == ids_.end() ? nullptr : it->second;
}

const FieldInfo* FieldList::find(std::string_view name) const {
  for (const FieldInfo& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

void FieldList::load(void* owner, const Json& object, LoadContext& ctx) const {
  for (const auto& [key, value] : object.items()) {
    const FieldInfo* f = find(key);
    ctx.pushField(key);
    // The key is pushed before this check so that the message names it. fail() throws, so f is not
    // null below.
    if (!f) ctx.fail("unknown field");
    f->load(owner, value, ctx);
    ctx.popField();
  }
}

void FieldList::clone(const void* source, void* copy, CloneContext& ctx) const {
  for (const FieldInfo& f : fields) f.clone(source, copy, ctx);
}

namespace {
std::map<std::string, TypeInfo& (*)(), std::less<>>& registry() {
  // Built on the first call, so static initialisers in different source files can register types
  // in whatever order they run.
  static std::map<std::string, TypeInfo& (*)(), std::less<>> r;
  return r;
}
}  // namespace

bool TypeRegistry::add(const char* name, TypeInfo& (*getter)()) {
  // Calling the getter builds the type now, so the content name replaces the typeid name it starts
  // with. Adding a name again replaces the earlier getter.
  TypeInfo& info = getter();
  info.name = name;
  registry()[name] = getter;
  return true;
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
  auto& r = registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : &it->second();
}

std::vector<std::string> TypeRegistry::names() {
  std::vector<std::string> out;
  for (const auto& [n, g] : registry()) out.push_back(n);
  return out;
}

void startRoutineFromHandler(Component& owner, Routine&& routine) { owner.startRoutine(std::move(routine)); }

}  // namespace engine
