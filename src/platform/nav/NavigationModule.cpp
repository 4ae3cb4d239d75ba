/*
 * Owns the scene's navmesh and crowd and moves the registered agents through them. A rebuild
 * gathers triangles, settings and links, builds the mesh through the cache and then moves the
 * agents onto a new crowd. Loading a scene with geometry rebuilds at once; otherwise built_ is
 * cleared and the first query, or the first step with agents, does it. The crowd is made from the
 * mesh, so it is always released before the mesh is replaced.
 */
#include "platform/nav/NavigationModule.h"

#include "platform/physics/PhysicsModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/OffMeshLink.h"

namespace engine {

NavigationModule::NavigationModule(Engine& engine) : engine_(engine) {}

// Agents still registered here lose their pointers to the crowd and the module, both of which are
// about to go away.
NavigationModule::~NavigationModule() {
  for (NavMeshAgent* a : agents_) {
    a->crowd_ = nullptr;
    a->id_ = -1;
    a->module_ = nullptr;
  }
}

void NavigationModule::setCacheDirectory(const std::filesystem::path& dir) { cache_ = NavMeshCache(dir); }

void NavigationModule::gatherLinks(NavBuildInput& in) {
  links_.clear();
  for (OffMeshLink* link : engine_.world().findObjectsOfType<OffMeshLink>()) {
    if (!link->startTransform || !link->endTransform) {
      engine_.log().write(LogLevel::Warning, "OffMeshLink on '" + link->gameObject()->name() +
                            "' lacks a start or end transform; it is left out of the navmesh");
      continue;
    }
    // The link is stored before its id is taken, so ids start at 1 and linkObject can treat 0 as
    // no link. Skipped links use up no id: if the second of three is incomplete, the third gets id
    // 2.
    links_.push_back(link);
    NavLinkDef def;
    def.start = link->startTransform->position();
    def.end = link->endTransform->position();
    def.radius = link->radius > 0.0f ? link->radius : 0.5f;
    def.bidirectional = link->biDirectional;
    def.userId = static_cast<std::uint32_t>(links_.size());
    in.links.push_back(def);
  }
}

// A source that has been set replaces the physics geometry rather than adding to it; with neither,
// the result is empty.
NavBuildInput NavigationModule::sceneGeometry() const {
  NavBuildInput geometry;
  if (source_) {
    source_(geometry);
  } else if (const auto* physics = engine_.findModule<PhysicsModule>()) {
    // By default the level is what the physics world holds as static geometry.
    physics->staticTriangles(geometry.verts, geometry.tris);
  }
  return geometry;
}

void NavigationModule::rebuild() { rebuild(sceneGeometry()); }

void NavigationModule::sceneLoaded() {
  NavBuildInput geometry = sceneGeometry();
  if (!geometry.tris.empty()) {
    // The triangles just gathered are handed on, so they are not collected twice.
    rebuild(std::move(geometry));
    return;
  }
  // Leaves the build to the first use. If agents remain, the old mesh and crowd stay until that
  // rebuild moves them over.
  built_ = false;
  if (agents_.empty()) {  // the last scene's mesh has nobody left on it
    crowd_.reset();
    mesh_.reset();
  }
}

void NavigationModule::rebuildIfStale() {
  if (!built_) rebuild();
}

void NavigationModule::rebuild(NavBuildInput input) {
  // Set before building, so a failed build is not repeated on each step or query.
  built_ = true;
  if (const auto* surface = engine_.world().findObjectOfType<NavMeshSurface>()) input.settings = surface->settings();
  // Links always come from the scene, so those in the caller's input are dropped, along with the
  // ids they carried.
  input.links.clear();
  gatherLinks(input);

  lastBuild_ = NavMeshBuilder(&cache_).build(input);
  if (!lastBuild_.error.empty()) engine_.log().write(LogLevel::Warning, "navmesh: " + lastBuild_.error);
  std::string error;
  std::unique_ptr<NavMesh> mesh;
  if (lastBuild_.data) mesh = NavMesh::create(lastBuild_.data, &error);
  if (!mesh) {
    if (!error.empty()) engine_.log().write(LogLevel::Warning, "navmesh: " + error);
    // Agents still need a mesh to stand on, if only an empty one that answers Invalid.
    NavMeshData empty;
    if (lastBuild_.data) empty.settings = lastBuild_.data->settings;
    mesh = NavMesh::create(std::make_shared<const NavMeshData>(empty));
  }
  if (!mesh->walkable()) engine_.log().write(LogLevel::Warning, "navmesh: the scene has no walkable geometry");

  // The order matters here: agents leave the old crowd before it is destroyed, the crowd goes
  // before the mesh it was made from, and agents join again once both are new.
  for (NavMeshAgent* a : agents_) a->place(nullptr);
  crowd_.reset();
  mesh_ = std::move(mesh);
  crowd_ = std::make_unique<NavCrowd>(*mesh_);
  for (NavMeshAgent* a : agents_) a->place(crowd_.get());
}

void NavigationModule::addAgent(NavMeshAgent* agent) {
  // Registering twice has no effect. Without a crowd the agent is only listed, and the next
  // rebuild places it.
  if (std::find(agents_.begin(), agents_.end(), agent) != agents_.end()) return;
  agents_.push_back(agent);
  if (crowd_) agent->place(crowd_.get());
}

void NavigationModule::removeAgent(NavMeshAgent* agent) {
  auto it = std::find(agents_.begin(), agents_.end(), agent);
  if (it == agents_.end()) return;
  // The agent leaves the crowd while both still exist, and only then is it forgotten.
  agent->place(nullptr);
  agents_.erase(it);
}

void NavigationModule::navigationStep() {
  if (agents_.empty()) return;  // a menu's frame builds nothing
  rebuildIfStale();
  const float dt = engine_.clock().deltaTime();
  // Written as a negation so that a NaN step is skipped along with zero and negative ones.
  if (!crowd_ || !(dt > 0.0f)) return;
  // All agents prepare before the shared crowd update, and read its results only after it has
  // finished.
  for (NavMeshAgent* a : agents_) a->beforeStep();
  crowd_->update(dt);
  for (NavMeshAgent* a : agents_) a->afterStep(dt);
}

NavPath NavigationModule::calculatePath(const Vec3& from, const Vec3& to) const {
  // Building is not part of the query's meaning; a module made mid-scene builds here once.
  const_cast<NavigationModule*>(this)->rebuildIfStale();
  return mesh_ ? mesh_->calculatePath(from, to) : NavPath{};
}

std::optional<NavHit> NavigationModule::samplePosition(const Vec3& position, float maxDistance) const {
  const_cast<NavigationModule*>(this)->rebuildIfStale();
  return mesh_ ? mesh_->samplePosition(position, maxDistance) : std::nullopt;
}

OffMeshLink* NavigationModule::linkObject(std::uint32_t userId) const {
  // Ids are 1-based: with two links, 1 and 2 map to slots 0 and 1, while 0 and 3 give null.
  if (userId == 0 || userId > links_.size()) return nullptr;
  return links_[userId - 1].get();
}

std::vector<std::vector<Vec3>> NavigationModule::debugPaths() const {
  std::vector<std::vector<Vec3>> out;
  // Paths with fewer than two corners are left out, as they have no segment to draw.
  for (const NavMeshAgent* a : agents_)
    if (auto c = a->pathCorners(); c.size() > 1) out.push_back(std::move(c));
  return out;
}

namespace Navigation {

NavPath calculatePath(const Vec3& from, const Vec3& to) {
  return Engine::current().module<NavigationModule>().calculatePath(from, to);
}

std::optional<NavHit> samplePosition(const Vec3& position, float maxDistance) {
  return Engine::current().module<NavigationModule>().samplePosition(position, maxDistance);
}

}  // namespace Navigation

}  // namespace engine
