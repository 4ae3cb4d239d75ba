#pragma once
#include <memory>

namespace engine {

/// Base of everything a reference can point at (objects and components). Each carries a
/// life token so that references read as null once their target is gone.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<void> lifeToken() const { return life_; }

 private:
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

/// A reference to an object, transform or component that reads as null once the target is
/// destroyed. Content fields that point at other objects use it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target) { reset(target); }  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
    reset(other.get());
  }

  void reset(T* target = nullptr);
  T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

// Transforms are not Objects themselves; they live and die with their GameObject.
template <class T>
std::weak_ptr<void> lifeTokenOf(T* target);

template <class T>
void Ref<T>::reset(T* target) {
  ptr_ = target;
  life_ = target ? lifeTokenOf(target) : std::weak_ptr<void>();
}

template <class T>
std::weak_ptr<void> lifeTokenOf(T* target) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<const Object*>(target)->lifeToken();
  } else {
    return target->lifeToken();
  }
}

}  // namespace engine
