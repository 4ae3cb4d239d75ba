/*
 * Keeps a local pose per object and derives the world pose from it on reading. Setters write local
 * values and call markDirty(), which flags the subtree; getters go through updateWorld(), which
 * brings the parents up to date first. A clean transform therefore has clean ancestors, and code
 * that writes local values or parent_ must keep that true. World-space setters convert into the
 * parent's frame, and setParent() also tells the World about root and activation changes.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

std::weak_ptr<void> Transform::lifeToken() const { return owner_.lifeToken(); }

void Transform::markDirty() {
  if (dirty_) return;  // descendants of a dirty transform are dirty already
  dirty_ = true;
  // Several writes between two reads of the pose count once, because of the early return above.
  ++changes_;
  for (Transform* c : children_) c->markDirty();
}

void Transform::updateWorld() const {
  if (!dirty_) return;
  // Scale acts first, then rotation, then translation: with position 1 and scale 2 on x, the local
  // point 1 lands at 3.
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // Rotation is carried separately, since it cannot simply be read back from a matrix that holds
    // uneven scale.
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  worldPosition_ = Vec3(world_[3]);
  dirty_ = false;
}

const Mat4& Transform::localToWorldMatrix() const {
  updateWorld();
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
  updateWorld();
  return worldPosition_;
}

void Transform::setPosition(const Vec3& p) {
  // With an unrotated parent at x 10 and scale 2, world x 14 is stored as local 2.
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  markDirty();
}

Quat Transform::rotation() const {
  updateWorld();
  return worldRotation_;
}

void Transform::setRotation(const Quat& q) {
  // Solves parent * local = q for local; normalizing keeps rounding errors from piling up.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  markDirty();
}

Vec3 Transform::eulerAngles() const { return math::eulerAngles(rotation()); }
void Transform::setEulerAngles(const Vec3& degrees) { setRotation(math::euler(degrees)); }

// Multiplies axis by axis up the chain without regard to rotation, so it is approximate below a
// turned, unevenly scaled parent.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setLocalPosition(const Vec3& p) {
  localPosition_ = p;
  markDirty();
}

void Transform::setLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  markDirty();
}

Vec3 Transform::localEulerAngles() const { return math::eulerAngles(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(math::euler(degrees)); }

void Transform::setLocalScale(const Vec3& s) {
  localScale_ = s;
  markDirty();
}

void Transform::setLocalPositionAndRotation(const Vec3& p, const Quat& q) {
  localPosition_ = p;
  localRotation_ = glm::normalize(q);
  markDirty();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
  setPosition(p);
  setRotation(q);
}

Vec3 Transform::forward() const { return rotation() * math::kForward; }
Vec3 Transform::right() const { return rotation() * math::kRight; }
Vec3 Transform::up() const { return rotation() * math::kUp; }
void Transform::setForward(const Vec3& direction) { setRotation(math::lookRotation(direction, math::kUp)); }

// At x 10 with scale 2 and no rotation, (1, 0, 0) gives x 12 as a point, 2 as a vector and 1 as a
// direction: w = 1 adds the translation, w = 0 drops it, and directions use the rotation alone.
Vec3 Transform::transformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::transformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
Vec3 Transform::transformVector(const Vec3& v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0.0f)); }
Vec3 Transform::inverseTransformVector(const Vec3& v) const { return Vec3(worldToLocalMatrix() * Vec4(v, 0.0f)); }

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - position();
  // A target at the own position gives no direction, so the rotation stays as it is.
  if (glm::length(dir) < 1e-6f) return;
  setRotation(math::lookRotation(dir, worldUp));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
  const Quat q = math::euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the own axes; on the left, as below, about the world
    // axes.
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
  const Quat q = math::angleAxis(degrees, axis);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat q = math::angleAxis(degrees, axis);
  // Swings the offset from the point, then turns the object by the same amount, so it keeps its
  // facing relative to the point.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::translate(const Vec3& offset, Space space) {
  setPosition(position() + (space == Space::Self ? transformDirection(offset) : offset));
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A loop in the hierarchy would keep root() and updateWorld() from ever ending.
  if (parent && (parent == this || parent->isChildOf(this))) {
    Log::error("Transform::setParent: '" + parent->gameObject()->name() + "' is inside '" + owner_.name() +
               "'; the parent was not changed");
    return;
  }
  // Read before the link changes, because these values are derived through the old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();
  const bool wasRoot = parent_ == nullptr;
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  dirty_ = false;  // force markDirty to propagate
  markDirty();
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    if (parent_) {
      // World scale 6 under a parent scale of 3 becomes local 2. A zero axis cannot be divided
      // out, so there the world value is stored unchanged.
      const Vec3 ps = parent_->lossyScale();
      setLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                     ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    } else {
      setLocalScale(worldScale);
    }
  }
  // The root lists are brought up to date before activation hooks run, since those may search the
  // world.
  if (wasRoot != (parent_ == nullptr) || parent_) owner_.world().rootChanged(owner_);
  owner_.world().activationChanged(owner_, wasActive);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // A path step looks at direct children only. If the first of two children with the same name
  // lacks the rest of the path, the second is tried.
  for (Transform* c : children_) {
    if (c->owner_.name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

Transform* Transform::findDeep(std::string_view name) const {
  // A match deep under the first child wins over a direct child further along.
  for (Transform* c : children_) {
    if (c->owner_.name() == name) return c;
    if (Transform* deeper = c->findDeep(name)) return deeper;
  }
  return nullptr;
}

bool Transform::isChildOf(const Transform* other) const {
  // The walk starts at this, so a transform counts as its own child.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts among the other siblings: with four in all, three remain after the removal,
  // and 3 or more means the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_) setSiblingIndex(parent_->childCount());
}

}  // namespace engine
