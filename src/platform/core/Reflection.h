#pragma once
// Reflected fields of components and records: declared once next to the class and used by
// content loading, cloning and validation.
#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/ContentError.h"
#include "platform/core/Math.h"
#include "platform/core/Name.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace engine {

using Json = nlohmann::json;

class Component;
class Engine;
class GameObject;
class Transform;
class Routine;

/// Where a value is being read from, for error messages and reference resolution.
class LoadContext {
 public:
  LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

  Engine& engine() const { return engine_; }
  const std::string& file() const { return file_; }
  /// Throws a ContentError naming the file, object, component and field being read.
  [[noreturn]] void fail(std::string_view message) const;

  void setObject(std::string name) { object_ = std::move(name); }
  void setComponent(std::string name) { component_ = std::move(name); }
  void pushField(std::string_view name);
  void popField();

  void registerId(int64_t id, GameObject* object) { ids_[id] = object; }
  GameObject* objectById(int64_t id) const;

 private:
  Engine& engine_;
  std::string file_;
  std::string object_;
  std::string component_;
  std::vector<std::string> fieldPath_;
  std::unordered_map<int64_t, GameObject*> ids_;
};

/// Original-to-copy mapping while an object tree is cloned.
class CloneContext {
 public:
  void map(const void* original, void* copy) { map_[original] = copy; }
  /// The copy of `original` when it lies inside the cloned tree, else `original` itself.
  template <class T>
  T* remap(T* original) const {
    if (!original) return nullptr;
    auto it = map_.find(static_cast<const void*>(original));
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

/// How one field type is read from content and copied into a clone. Specialise for new types.
template <class T, class Enable = void>
struct FieldTraits;

struct FieldInfo {
  std::string name;
  std::function<void(void* owner, const Json&, LoadContext&)> load;
  std::function<void(const void* source, void* copy, CloneContext&)> clone;
  /// Set only for references the component cannot do its job without: true when the field
  /// points at something live (every entry of a list, and the list not empty).
  std::function<bool(const void* owner)> isSet;
};

/// Whether a reference field (object, component, asset, or a list of them) points at something.
template <class F>
bool referenceSet(const F& value) {
  if constexpr (requires { value.begin(); value.end(); value.empty(); }) {
    if (value.empty()) return false;
    for (const auto& entry : value)
      if (!referenceSet(entry)) return false;
    return true;
  } else {
    static_assert(std::is_constructible_v<bool, const F&>, "only references can be required");
    return static_cast<bool>(value);
  }
}

/// The reflected fields of one class (component or record).
struct FieldList {
  std::vector<FieldInfo> fields;
  const FieldInfo* find(std::string_view name) const;
  /// Reads every field present in `object` (a JSON object); unknown names are errors.
  void load(void* owner, const Json& object, LoadContext& ctx) const;
  void clone(const void* source, void* copy, CloneContext& ctx) const;
};

/// Fails naming the field when a number in `value` (the value itself, or each number of a list)
/// lies outside [lowest, highest]; anything else is left to the field's own reading.
void checkDeclaredRange(const Json& value, double lowest, double highest, LoadContext& ctx);

template <class T>
class FieldBuilder {
 public:
  explicit FieldBuilder(FieldList& list) : list_(list) {}

  /// Declares a reflected field; `name` is the name content uses (the code name).
  template <class C, class F>
  FieldBuilder& field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    FieldInfo info;
    info.name = name;
    info.load = [member](void* owner, const Json& j, LoadContext& ctx) {
      FieldTraits<F>::load(j, static_cast<T*>(owner)->*member, ctx);
    };
    info.clone = [member](const void* src, void* dst, CloneContext& ctx) {
      FieldTraits<F>::clone(static_cast<const T*>(src)->*member, static_cast<T*>(dst)->*member, ctx);
    };
    list_.fields.push_back(std::move(info));
    return *this;
  }

  /// Declares the range the last field's numbers must lie in: content outside it is broken
  /// content, reported at load like any other mistake in the field.
  FieldBuilder& range(double lowest, double highest) {
    FieldInfo& f = list_.fields.back();
    f.load = [load = std::move(f.load), lowest, highest](void* owner, const Json& j, LoadContext& ctx) {
      checkDeclaredRange(j, lowest, highest, ctx);
      load(owner, j, ctx);
    };
    return *this;
  }

  /// Declares a reference field that must be set in shipped content (see FieldInfo::isSet).
  template <class C, class F>
  FieldBuilder& requiredField(const char* name, F C::*member) {
    field(name, member);
    list_.fields.back().isSet = [member](const void* owner) {
      return referenceSet(static_cast<const T*>(owner)->*member);
    };
    return *this;
  }

 protected:
  FieldList& list_;
};

/// Records (plain structs held in component fields) declare `static void reflect(RecordBuilder<R>&)`.
template <class R>
using RecordBuilder = FieldBuilder<R>;

template <class R>
const FieldList& recordFields() {
  static const FieldList list = [] {
    FieldList l;
    RecordBuilder<R> b(l);
    R::reflect(b);
    return l;
  }();
  return list;
}

/// A class that can say why its loaded values are unplayable: `std::string contentProblem() const`.
template <class T>
concept HasContentProblem = requires(const T& t) {
  { t.contentProblem() } -> std::convertible_to<std::string>;
};

template <class T>
concept ReflectedRecord = requires(RecordBuilder<T>& b) { T::reflect(b); } && !std::is_base_of_v<Component, T>;

// ---- enums --------------------------------------------------------------------------------

/// Names of an enum's values for content: specialise with GF_ENUM_NAMES.
template <class E>
struct EnumNames;

#define GF_ENUM_NAMES(EnumType, ...)                                                   \
  template <>                                                                          \
  struct engine::EnumNames<EnumType> {                                                 \
    static constexpr std::pair<EnumType, const char*> values[] = {__VA_ARGS__};        \
  }

template <class E>
const char* enumName(E value) {
  for (const auto& [v, n] : EnumNames<E>::values)
    if (v == value) return n;
  return "?";
}

// ---- component types ----------------------------------------------------------------------

enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
};

/// Handles one named message or delayed call; false when the argument does not fit.
using MessageHandler = std::function<bool(Component&, const Value&)>;

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  FieldList fields;
  std::unordered_map<Name, MessageHandler> messages;
  uint32_t hooks = 0;
  /// Why the loaded values cannot be played (an empty table, a wave nobody can finish), or
  /// empty; from the class's `std::string contentProblem() const`, run once its fields load.
  std::function<std::string(const Component&)> contentProblem;

  const MessageHandler* message(Name n) const {
    auto it = messages.find(n);
    return it == messages.end() ? nullptr : &it->second;
  }
};

void startRoutineFromHandler(Component& owner, Routine&& routine);

template <class T>
class TypeBuilder : public FieldBuilder<T> {
 public:
  TypeBuilder(TypeInfo& info) : FieldBuilder<T>(info.fields), info_(info) {}

  template <class C, class F>
  TypeBuilder& field(const char* name, F C::*member) {
    FieldBuilder<T>::field(name, member);
    return *this;
  }
  template <class C, class F>
  TypeBuilder& requiredField(const char* name, F C::*member) {
    FieldBuilder<T>::requiredField(name, member);
    return *this;
  }
  TypeBuilder& range(double lowest, double highest) {
    FieldBuilder<T>::range(lowest, highest);
    return *this;
  }

  /// Inherits the fields and messages of a reflected base class.
  template <class B>
  TypeBuilder& base();

  /// Declares an operation reachable by name (messages, delayed calls, buttons); at most one
  /// parameter. Operations returning a routine start it.
  template <class C, class R>
  TypeBuilder& message(const char* name, R (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    info_.messages[Name(name)] = [fn](Component& c, const Value&) -> bool {
      T& self = static_cast<T&>(c);
      finish<R>(self, [&] { return (self.*fn)(); });
      return true;
    };
    return *this;
  }
  template <class C, class R, class A>
  TypeBuilder& message(const char* name, R (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    info_.messages[Name(name)] = [fn](Component& c, const Value& v) -> bool {
      T& self = static_cast<T&>(c);
      std::decay_t<A> arg{};
      if (!convertValue(v, arg)) return false;
      finish<R>(self, [&] { return (self.*fn)(arg); });
      return true;
    };
    return *this;
  }

 private:
  template <class R, class F>
  static void finish(T& self, F&& call) {
    if constexpr (std::is_same_v<R, Routine>) {
      startRoutineFromHandler(self, call());
    } else {
      call();
    }
  }

  TypeInfo& info_;
};

template <class T>
uint32_t detectHooks();

/// The reflected type of a component class, built on first use.
template <class T>
TypeInfo& typeInfoOf() {
  static TypeInfo info = [] {
    TypeInfo i;
    i.name = typeid(T).name();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      i.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (requires(TypeBuilder<T>& b) { T::reflect(b); }) {
      TypeBuilder<T> b(i);
      T::reflect(b);
    }
    i.hooks = detectHooks<T>();
    if constexpr (HasContentProblem<T>) {
      i.contentProblem = [](const Component& c) { return static_cast<const T&>(c).contentProblem(); };
    }
    return i;
  }();
  return info;
}

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::base() {
  static_assert(std::is_base_of_v<B, T>);
  const TypeInfo& b = typeInfoOf<B>();
  for (const FieldInfo& f : b.fields.fields) info_.fields.fields.push_back(f);
  for (const auto& [n, h] : b.messages) info_.messages.emplace(n, h);
  return *this;
}

/// Component types by the name content uses.
class TypeRegistry {
 public:
  /// Registers a type under its content name; returns true so it can initialise a static.
  static bool add(const char* name, TypeInfo& (*getter)());
  static const TypeInfo* find(std::string_view name);
  static std::vector<std::string> names();
};

#define GF_CONCAT_INNER(a, b) a##b
#define GF_CONCAT(a, b) GF_CONCAT_INNER(a, b)
/// Registers a component class under the name content uses for it (e.g. "Skirmark.HitBox").
#define GF_REGISTER_COMPONENT(Type, ContentName)                                 \
  [[maybe_unused]] static const bool GF_CONCAT(gf_registered_, __LINE__) =       \
      ::engine::TypeRegistry::add(ContentName, &::engine::typeInfoOf<Type>)

}  // namespace engine
