#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

/// Position, rotation and scale of a GameObject in its parent's frame, and the hierarchy.
/// World values are derived on demand and cached until something above changes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return &owner_; }
  std::weak_ptr<void> lifeToken() const;
  /// Grows whenever the world pose may have changed (its own or an ancestor's); equal values
  /// mean the pose is the same, so a reader can skip comparing it.
  std::uint32_t changeCount() const { return changes_; }

  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const;
  void setEulerAngles(const Vec3& degrees);
  Vec3 lossyScale() const;

  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p);
  const Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q);
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(const Vec3& degrees);
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s);
  void setLocalPositionAndRotation(const Vec3& p, const Quat& q);
  void setPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  /// Turns the transform so that forward points along `direction`.
  void setForward(const Vec3& direction);

  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const;
  Vec3 inverseTransformDirection(const Vec3& d) const;
  Vec3 transformVector(const Vec3& v) const;
  Vec3 inverseTransformVector(const Vec3& v) const;

  void lookAt(const Vec3& target, const Vec3& worldUp = math::kUp);
  void lookAt(const Transform& target, const Vec3& worldUp = math::kUp) { lookAt(target.position(), worldUp); }
  /// Rotates by Euler degrees about the own (Self) or world axes.
  void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void translate(const Vec3& offset, Space space = Space::Self);

  Transform* parent() const { return parent_; }
  /// Reparents; with `worldPositionStays` the world pose is kept, else the local values are.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  /// The child at `index`, or null when out of range.
  Transform* child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  /// Finds a descendant by name, or by a path of names separated by '/'.
  Transform* find(std::string_view path) const;
  /// Depth-first search of all descendants by name.
  Transform* findDeep(std::string_view name) const;
  bool isChildOf(const Transform* other) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;

 private:
  friend class GameObject;
  friend class World;
  void markDirty();
  void updateWorld() const;
  void detachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};

  mutable bool dirty_ = true;
  std::uint32_t changes_ = 0;
  mutable Mat4 world_{1.0f};
  mutable Vec3 worldPosition_{0.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace engine
