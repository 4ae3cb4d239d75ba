#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class GameObject;

/// Content assets by path relative to the content folder, loaded once per engine. Templates
/// load into detached object trees that never run and are cloned by instantiate. Other asset
/// types provide `static std::shared_ptr<T> loadAsset(const std::string& path, Engine&)`.
class Assets {
 public:
  explicit Assets(Engine& engine) : engine_(engine) {}
  ~Assets();

  /// The root of a template file (e.g. "templates/bullet.json"); throws ContentError.
  GameObject* templateRoot(const std::string& path);
  template <class T> std::shared_ptr<T> get(const std::string& path);
  /// Absolute path of a content-relative path.
  std::filesystem::path resolve(const std::string& path) const;
  /// Reads a content JSON file; throws ContentError naming the file on a parse error.
  std::string readText(const std::string& path) const;

 private:
  Engine& engine_;
  std::unordered_map<std::string, GameObject*> templates_;
  std::unordered_map<std::string, std::shared_ptr<void>> cache_;
};

template <class T>
std::shared_ptr<T> Assets::get(const std::string& path) {
  const std::string key = std::string(typeid(T).name()) + '|' + path;
  auto it = cache_.find(key);
  if (it != cache_.end()) return std::static_pointer_cast<T>(it->second);
  std::shared_ptr<T> asset = T::loadAsset(path, engine_);
  cache_[key] = asset;
  return asset;
}

/// A content field that names an asset by path; resolved when the content loads.
template <class T>
struct AssetRef {
  std::string path;
  std::shared_ptr<T> asset;

  T* get() const { return asset.get(); }
  T* operator->() const { return asset.get(); }
  explicit operator bool() const { return static_cast<bool>(asset); }
};

}  // namespace engine
