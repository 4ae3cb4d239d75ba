/*
 * Picks, at compile time, the reader and copier for a field from its C++ type. FieldBuilder::field
 * stores both in a FieldInfo, so a reflected member needs a specialisation for its type to
 * compile. Lists and records recurse into their entries. Errors leave through ctx.fail, which
 * throws, so code after a check can rely on it. Object references are redirected through the
 * CloneContext when cloned; leaf values are plainly assigned.
 */
#pragma once
// How each field type is read from content and copied into a clone.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace engine {

namespace detail {
float readNumber(const Json& j, LoadContext& ctx);
/// Whether a JSON number lies within [lowest, highest] (compared without narrowing it first).
bool numberFits(const Json& j, double lowest, double highest);
[[noreturn]] void failOutOfRange(const Json& j, double lowest, double highest, LoadContext& ctx);
Vec4 readVector(const Json& j, int components, LoadContext& ctx);
Color readColor(const Json& j, LoadContext& ctx);
Quat readRotation(const Json& j, LoadContext& ctx);
/// The object a reference field names: an id in this file, or a template path.
GameObject* readObjectRef(const Json& j, LoadContext& ctx);
Assets& contentAssets(LoadContext& ctx);
int readEnum(const Json& j, const std::vector<std::pair<int, const char*>>& names, LoadContext& ctx);
}  // namespace detail

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
  static void load(const Json& j, T& out, LoadContext& ctx) {
    // bool also counts as integral, so it must be picked off before the whole-number branch.
    // Integers are accepted too: 0 reads as false and 2 as true, but 1.0 fails.
    if constexpr (std::is_same_v<T, bool>) {
      if (j.is_boolean()) out = j.get<bool>();
      else if (j.is_number_integer()) out = j.get<int>() != 0;
      else ctx.fail("expected true or false");
    } else if constexpr (std::is_integral_v<T>) {
      constexpr double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
      constexpr double highest = static_cast<double>(std::numeric_limits<T>::max());
      // 3 and 3.0 both pass, 3.5 does not.
      const bool whole = j.is_number_integer() || (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>());
      if (!whole) ctx.fail("expected a whole number");
      // Must come before the conversion, which would change the value silently: 300 read into a
      // uint8_t field would become 44.
      if (!detail::numberFits(j, lowest, highest)) detail::failOutOfRange(j, lowest, highest, ctx);
      out = j.is_number_integer() ? j.get<T>() : static_cast<T>(j.get<double>());
    } else {
      out = static_cast<T>(detail::readNumber(j, ctx));
    }
  }
  static void clone(const T& src, T& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<std::string> {
  static void load(const Json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) ctx.fail("expected a string");
    out = j.get<std::string>();
  }
  static void clone(const std::string& src, std::string& dst, CloneContext&) { dst = src; }
};

template <>
struct FieldTraits<Vec2> {
  static void load(const Json& j, Vec2& out, LoadContext& ctx) { out = Vec2(detail::readVector(j, 2, ctx)); }
  static void clone(const Vec2& src, Vec2& dst, CloneContext&) { dst = src; }
};
template <>
struct FieldTraits<Vec3> {
  static void load(const Json& j, Vec3& out, LoadContext& ctx) { out = Vec3(detail::readVector(j, 3, ctx)); }
  static void clone(const Vec3& src, Vec3& dst, CloneContext&) { dst = src; }
};
template <>
struct FieldTraits<Vec4> {
  static void load(const Json& j, Vec4& out, LoadContext& ctx) { out = detail::readVector(j, 4, ctx); }
  static void clone(const Vec4& src, Vec4& dst, CloneContext&) { dst = src; }
};
template <>
struct FieldTraits<Quat> {
  static void load(const Json& j, Quat& out, LoadContext& ctx) { out = detail::readRotation(j, ctx); }
  static void clone(const Quat& src, Quat& dst, CloneContext&) { dst = src; }
};
template <>
struct FieldTraits<Color> {
  static void load(const Json& j, Color& out, LoadContext& ctx) { out = detail::readColor(j, ctx); }
  static void clone(const Color& src, Color& dst, CloneContext&) { dst = src; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void load(const Json& j, E& out, LoadContext& ctx) {
    // Flattened to int and name pairs so that one ordinary function, readEnum, can serve every
    // enum type.
    std::vector<std::pair<int, const char*>> names;
    for (const auto& [v, n] : EnumNames<E>::values) names.emplace_back(static_cast<int>(v), n);
    out = static_cast<E>(detail::readEnum(j, names, ctx));
  }
  static void clone(const E& src, E& dst, CloneContext&) { dst = src; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void load(const Json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected a list");
    // Clearing first gives each entry a fresh value: a record entry that omits a field gets its
    // default, not what the old entry at that index held.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // The index joins the field path, so an error in the third entry is reported at [2].
      ctx.pushField("[" + std::to_string(i) + "]");
      FieldTraits<T>::load(j[i], out[i], ctx);
      ctx.popField();
    }
  }
  static void clone(const std::vector<T>& src, std::vector<T>& dst, CloneContext& ctx) {
    dst.clear();
    dst.resize(src.size());
    // Copied entry by entry, because a plain vector assignment would leave references in the list
    // pointing at the originals.
    for (size_t i = 0; i < src.size(); ++i) FieldTraits<T>::clone(src[i], dst[i], ctx);
  }
};

template <class R>
struct FieldTraits<R, std::enable_if_t<ReflectedRecord<R>>> {
  static void load(const Json& j, R& out, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected a record (JSON object)");
    recordFields<R>().load(&out, j, ctx);
    if constexpr (HasContentProblem<R>) {
      // Runs after the record's fields are read, since it may judge them together; an empty string
      // means no problem.
      if (const std::string problem = out.contentProblem(); !problem.empty()) ctx.fail(problem);
    }
  }
  // Works through the reflected list, so a Ref inside a record is remapped; a member that reflect
  // does not declare is not copied.
  static void clone(const R& src, R& dst, CloneContext& ctx) { recordFields<R>().clone(&src, &dst, ctx); }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static void load(const Json& j, Ref<T>& out, LoadContext& ctx) {
    GameObject* go = detail::readObjectRef(j, ctx);
    if (!go) {
      out.reset();
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      out.reset(go);
    } else if constexpr (std::is_same_v<T, Transform>) {
      out.reset(go->transform());
    } else {
      // The component must already be attached when this runs, or the load fails.
      T* c = go->getComponent<T>();
      if (!c) ctx.fail("object '" + go->name() + "' has no component of the referenced type");
      out.reset(c);
    }
  }
  // A target inside the cloned tree becomes its copy; one outside stays shared with the original.
  // Targets must be mapped before this runs, or remap takes them for outside objects. A destroyed
  // target reads as null and stays null.
  static void clone(const Ref<T>& src, Ref<T>& dst, CloneContext& ctx) { dst.reset(ctx.remap(src.get())); }
};

template <class T>
struct FieldTraits<AssetRef<T>> {
  static void load(const Json& j, AssetRef<T>& out, LoadContext& ctx);
  static void clone(const AssetRef<T>& src, AssetRef<T>& dst, CloneContext&) { dst = src; }
};

template <class T>
void FieldTraits<AssetRef<T>>::load(const Json& j, AssetRef<T>& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) ctx.fail("expected an asset path");
  out.path = j.get<std::string>();
  try {
    out.asset = detail::contentAssets(ctx).template get<T>(out.path);
  } catch (const ContentError& e) {
    // Failing again through ctx adds the file, object and field that asked for the asset.
    ctx.fail(std::string("asset '") + out.path + "': " + e.what());
  }
  if (!out.asset) ctx.fail("asset '" + out.path + "' not found");
}

}  // namespace engine
