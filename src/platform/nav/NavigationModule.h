#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/OffMeshLink.h"

namespace engine {

class Engine;
class NavMeshAgent;

/// The scene's navmesh and crowd. Builds the navmesh when a scene loads (from the static
/// geometry source, the scene's NavMeshSurface settings and its OffMeshLink objects, through
/// the cache) and moves every enabled NavMeshAgent in the frame's navigation step.
class NavigationModule : public EngineModule {
 public:
  /// Fills the static triangles of the current scene.
  using GeometrySource = std::function<void(NavBuildInput&)>;

  explicit NavigationModule(Engine& engine);
  ~NavigationModule() override;

  /// Where static triangles come from (the physics module's static colliders).
  void setGeometrySource(GeometrySource source) { source_ = std::move(source); }
  /// Keeps built navmeshes under `dir` as well as in memory.
  void setCacheDirectory(const std::filesystem::path& dir);

  /// Builds the navmesh of the current scene now and puts every agent on it.
  void rebuild();
  /// As rebuild(), with `geometry` instead of the geometry source (settings and links are
  /// still read from the scene).
  void rebuild(NavBuildInput geometry);

  const NavBuildResult& lastBuild() const { return lastBuild_; }
  /// The current navmesh; null before the first build.
  const NavMesh* mesh() const { return mesh_.get(); }
  NavCrowd* crowd() const { return crowd_.get(); }

  /// Path between two points on the current navmesh (Invalid without one).
  NavPath calculatePath(const Vec3& from, const Vec3& to) const;
  /// The navmesh point nearest `position` within `maxDistance`.
  std::optional<NavHit> samplePosition(const Vec3& position, float maxDistance) const;
  /// The link object built with `userId`, null when it is gone.
  OffMeshLink* linkObject(std::uint32_t userId) const;
  /// Polylines of every agent's path, for the renderer's debug lines.
  std::vector<std::vector<Vec3>> debugPaths() const;

  void navigationStep() override;
  /// A scene with level geometry gets its navmesh as part of its load; one without (the
  /// menus) only when something asks for it.
  void sceneLoaded() override;
  /// The module may be made after its scene loaded (by the first agent or query): it then
  /// builds on first use.
  void rebuildIfStale();

  void addAgent(NavMeshAgent* agent);
  void removeAgent(NavMeshAgent* agent);

 private:
  void gatherLinks(NavBuildInput& in);
  NavBuildInput sceneGeometry() const;

  Engine& engine_;
  GeometrySource source_;
  bool built_ = false;
  NavMeshCache cache_;
  NavBuildResult lastBuild_;
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;
  std::vector<Ref<OffMeshLink>> links_;  // userId - 1
};

/// Path queries on the current engine's navmesh.
namespace Navigation {
NavPath calculatePath(const Vec3& from, const Vec3& to);
std::optional<NavHit> samplePosition(const Vec3& position, float maxDistance);
}  // namespace Navigation

}  // namespace engine
