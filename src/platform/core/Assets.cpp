/*
 * Resolves content paths, reads content text and keeps one loaded root object per template path.
 * templateRoot() loads on first request and returns the cached object afterwards. Problems with a
 * path, a file or a template's shape surface as ContentError.
 */
#include "platform/core/Assets.h"

#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/RegularFile.h"

namespace engine {

// The roots are destroyed through the engine's world, so that world must still exist at this
// point.
Assets::~Assets() {
  for (auto& [path, root] : templates_) engine_.world().destroyImmediate(root);
}

std::filesystem::path Assets::resolve(const std::string& path) const {
  const std::filesystem::path p(path);
  if (p.is_absolute() || engine_.config().contentDir.empty()) return p;
  return engine_.config().contentDir / p;
}

std::string Assets::readText(const std::string& path) const {
  const std::filesystem::path p(path);
  // The test matches two dots anywhere, so a file name like "a..b" is refused too.
  if (p.is_absolute() || path.find("..") != std::string::npos)
    throw ContentError(path + ": content paths are relative to the content folder and may not leave it");
  FileRead read = readRegularFile(resolve(path), FileLimit::kContent);
  if (read.missing) throw ContentError(path + ": file not found in the content folder");
  if (!read.bytes) throw ContentError(path + ": " + read.error);
  return std::move(*read.bytes);
}

// While a template is loading, a nested request for the same path finds the reserved slot and gets
// nullptr.
GameObject* Assets::templateRoot(const std::string& path) {
  auto it = templates_.find(path);
  if (it != templates_.end()) return it->second;
  // Reserve the slot first so a template that names itself cannot recurse forever.
  templates_[path] = nullptr;
  std::vector<GameObject*> roots;
  try {
    roots = ContentLoader(engine_).loadFile(path);
  } catch (...) {
    // Removing the slot lets a later call try again instead of returning the null placeholder.
    templates_.erase(path);
    throw;
  }
  if (roots.size() != 1) {
    // The objects already exist in the world, so they are destroyed before the error is thrown. An
    // empty file also ends up here, with 0 roots.
    for (GameObject* r : roots) engine_.world().destroyImmediate(r);
    templates_.erase(path);
    throw ContentError(path + ": a template must have exactly one root object, found " + std::to_string(roots.size()));
  }
  templates_[path] = roots.front();
  return roots.front();
}

}  // namespace engine
