#include "Rotwalk/RotwalkZombieStateManager.h"

#include <algorithm>
#include <string>

#include "Rotwalk/ZombieMath.h"
#include "Rotwalk/ZombieSpawnRecord.h"
#include "Veltroop/DynamicBarricades.h"
#include "front_end/SoundController.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelManager.h"
#include "platform/core/RunStatics.h"
#include "game_flow/LevelTable.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/ConeTwistJoint.h"

namespace Rotwalk {

using engine::Collider;
using engine::Transform;

int RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 0;
namespace {
const bool kStartsEachRun = engine::runStatic(RotwalkZombieStateManager::ZOMBIE_DIE_COUNT, 0);
}  // namespace

namespace {
constexpr float kDestroyAfterDeath = 2.0f;
constexpr float kTurningAgentSpeed = 0.1f;
constexpr float kDetailPeriod = 0.5f;
constexpr float kCoarseAvoidanceDistance = 15.0f;
// Near the height it was seen at: a container roof a metre off is not where the player stood.
constexpr float kMarkerSnap = 1.0f;

bool isPlayerOrNoise(const std::string& tag) { return tag == "Player" || tag == "AwarenessTrigger"; }
}  // namespace

void RotwalkZombieStateManager::reflect(engine::TypeBuilder<RotwalkZombieStateManager>& t) {
  t.field("currentZombieState", &RotwalkZombieStateManager::currentZombieState)
      .field("Locomotion", &RotwalkZombieStateManager::Locomotion)
      .field("idleBehaviour", &RotwalkZombieStateManager::idleBehaviour)
      .field("patrolBehaviour", &RotwalkZombieStateManager::patrolBehaviour)
      .field("sightBehaviour", &RotwalkZombieStateManager::sightBehaviour)
      .field("chaseBehaviour", &RotwalkZombieStateManager::chaseBehaviour)
      .field("attackBehaviour", &RotwalkZombieStateManager::attackBehaviour)
      .field("eatingBehaviour", &RotwalkZombieStateManager::eatingBehaviour)
      .field("offmeshBehaviour", &RotwalkZombieStateManager::offmeshBehaviour)
      .field("drawGizmos", &RotwalkZombieStateManager::drawGizmos)
      .field("ZombieHealthStats", &RotwalkZombieStateManager::ZombieHealthStats)
      .field("ZombieSFX", &RotwalkZombieStateManager::ZombieSFX)
      .field("bloodParticles", &RotwalkZombieStateManager::bloodParticles)
      .field("zombieSpeed", &RotwalkZombieStateManager::zombieSpeed)
      .field("playerpos", &RotwalkZombieStateManager::playerpos)
      .message("OnHitParticle", &RotwalkZombieStateManager::OnHitParticle)
      .message("OnDestinationReached", &RotwalkZombieStateManager::OnDestinationReached)
      .message("AttackHit", &RotwalkZombieStateManager::AttackHit)
      .message("Die", &RotwalkZombieStateManager::Die);
}

ZombieSpawnRecord* RotwalkZombieStateManager::spawnRecord() const { return spawnRecord_.get(); }

void RotwalkZombieStateManager::awake() {
  gameObject()->setTag("RotwalkZombie");
  spawnRecord_ = getComponent<ZombieSpawnRecord>();
  engine::NavMeshAgent* nav = getComponent<engine::NavMeshAgent>();
  Locomotion.RotwalkAgent = nav;
  anim_ = getComponentInChildren<engine::Animator>(true);
  engine::Animator* anim = anim_.get();
  if (anim) anim->setBool("LocomotionMirror", Locomotion.mirrorLocomotion);
  idleBehaviour.Initialize(this, nav, anim);
  patrolBehaviour.Initialize(this, nav, anim);
  chaseBehaviour.Initialize(this, nav, anim);
  attackBehaviour.Initialize(this, nav, anim);
  eatingBehaviour.Initialize(this, nav, anim);
  offmeshBehaviour.Initialize(this, nav, anim);
  sightBehaviour._stateManager = this;
  engine::GameObject* sensor = sightBehaviour.CreateSensorTrigger();
  // A wave zombie ignores everything its sensor could tell it, so the sphere stays off: a
  // horde of 10 m spheres overlapping each other is the dearest thing in the physics step.
  if (spawnRecord() && sensor)
    if (auto* sphere = sensor->getComponent<Collider>()) sphere->setEnabled(false);
  ZombieHealthStats.Initialize(this, nav, anim);
  scaleSpeedToLevel(nav);
  ZombieSFX.Initialize(transform());
  if (ZombieSpawnRecord* record = spawnRecord()) chaseBehaviour.targetPosition = record->Target;
  gatherBodies();
}

engine::Registry<RotwalkZombieStateManager>& RotwalkZombieStateManager::enabledZombies() {
  static engine::Registry<RotwalkZombieStateManager> all;
  return all;
}

void RotwalkZombieStateManager::onDisable() { enabledZombies().remove(this); }

void RotwalkZombieStateManager::scaleSpeedToLevel(engine::NavMeshAgent* nav) {
  // Without a zombie level (the test range, other modes) the template's pace stands.
  const LevelManager* level = LevelManager::Instance();
  if (!level || level->ZombiesSpeed.empty()) return;
  const int percent =
      std::max(LevelTable::valueOr(level->ZombiesSpeed, level->currentLevel - 1, "LevelManager.ZombiesSpeed", 100), 1);
  zombieSpeed *= static_cast<float>(percent) / 100.0f;
  if (nav) nav->speed *= static_cast<float>(percent) / 100.0f;
}

void RotwalkZombieStateManager::onEnable() {
  enabledZombies().add(this);
  // Routines stop with the object, so they start again with every activation.
  if (currentZombieState == ZombieStates::Die) return;
  if (!spawnRecord_) spawnRecord_ = getComponent<ZombieSpawnRecord>();
  // A horde made in one frame would search all in the same frames, so each zombie searches at
  // its own point of the period; but sight and attack share it, sight first, so that a zombie at
  // its target is back to Attacking in the very frame sight made it chase (as when neither waits).
  const float phase = engine::Random::range(0.0f, 1.0f);
  startRoutine(sightBehaviour.SearchTargetsRoutine(phase));
  startRoutine(attackBehaviour.SearchAttackTargetsRoutine(phase));
  startRoutine(eatingBehaviour.DepleteHunger());
  startRoutine(MoanRoutine());
  startRoutine(DetailRoutine());
}

// Takes the first that exists: the wave target, the assigned playerpos, then the object tagged
// Player. The result can be null, and callers have to test it.
Transform* RotwalkZombieStateManager::playerTransform() {
  if (ZombieSpawnRecord* record = spawnRecord(); record && record->Target) return record->Target.get();
  if (playerpos) return playerpos.get();
  // One look-up per zombie: a scene without a player is not searched again and again.
  if (!playerLookedUp_) {
    playerLookedUp_ = true;
    if (engine::GameObject* p = engine::findWithTag("Player")) player_ = p->transform();
  }
  return player_.get();
}

engine::Routine RotwalkZombieStateManager::DetailRoutine() {
  // Far from the player nobody can tell how finely a zombie threads through the crowd.
  co_await engine::wait(ZombieMath::staggered(kDetailPeriod));
  for (;;) {
    engine::NavMeshAgent* nav = agent();
    if (Transform* player = playerTransform(); nav && player) {
      const float far = glm::length(player->position() - transform()->position());
      // The test is strict: at a distance of 15 avoidance stays fine, at 15.1 it turns coarse. It
      // is taken anew every half second, so a zombie that comes near gets fine avoidance back.
      nav->coarseAvoidance = far > kCoarseAvoidanceDistance;
    }
    co_await engine::wait(kDetailPeriod);
  }
}

// Puts the limb bodies to rest while the animation drives the zombie: kinematic, with their
// colliders off. The body on the zombie's own object is skipped, so it stays as it was set up.
// AllColliders takes in limb and main colliders alike, because Die switches off the whole list.
void RotwalkZombieStateManager::gatherBodies() {
  for (engine::Rigidbody* body : gameObject()->getComponentsInChildren<engine::Rigidbody>(true)) {
    if (body->gameObject() == gameObject()) continue;
    AllChildRBodies.emplace_back(body);
    body->setKinematic(true);
    if (Collider* c = body->getComponent<Collider>()) c->setEnabled(false);
  }
  for (Collider* c : gameObject()->getComponentsInChildren<Collider>(true)) AllColliders.emplace_back(c);
}

void RotwalkZombieStateManager::fixedUpdate() {
  if (currentZombieState == ZombieStates::Die) return;
  ZombieHealthStats.ZombieGotHit();
  keepOutOfThePlayersFace();
  if (ZombieHealthStats.DisableMotion || ZombieHealthStats.cooldown) return;
  IdentifyStates();
  SetState();
}

// Its arms reach well past its capsule: any closer and they pass through the camera's near
// plane and fill the view. Its attacks reach further, so they still land from here.
void RotwalkZombieStateManager::keepOutOfThePlayersFace() {
  constexpr float kPersonalSpace = 1.4f;
  Transform* player = playerTransform();
  if (!player || !player->gameObject()->activeInHierarchy()) return;
  const engine::Vec3 me = transform()->position();
  engine::Vec3 away = me - player->position();
  away.y = 0.0f;
  const float apart = glm::length(away);
  if (apart >= kPersonalSpace) return;
  away = apart > 1e-4f ? away / apart : -player->forward();
  const engine::Vec3 to(player->position().x + away.x * kPersonalSpace, me.y,
                        player->position().z + away.z * kPersonalSpace);
  engine::NavMeshAgent* nav = agent();
  if (!nav || !nav->enabled() || !nav->warp(to)) transform()->setPosition(to);
}

void RotwalkZombieStateManager::IdentifyStates() {
  engine::NavMeshAgent* nav = agent();
  if (!nav) return;
  if (attackBehaviour.isAttackingBarricades) {
    // Only a zombie still tearing at planks keeps its barricade: one the searches sent chasing
    // or idling (a wall in the way, a marker reached) would otherwise stand there for good.
    const Veltroop::DynamicBarricades* barricade = attackBehaviour.Barricade.get();
    if (currentZombieState == ZombieStates::Attacking && barricade && !barricade->allDequed) return;
    attackBehaviour.releaseBarricade();
  }
  if (currentZombieState == ZombieStates::Attacking || currentZombieState == ZombieStates::Eating) return;
  if (nav->isOnOffMeshLink()) {
    TraverseOffMesh();
    return;
  }
  if (offmeshBehaviour.isTraversing) {
    if (currentZombieState != ZombieStates::Patrolling) return;
  } else if (currentZombieState == ZombieStates::Chasing) {
    // The attack search sends a zombie chasing when a wall stands between it and the target it
    // had just cleared: a wave zombie then takes its record's target again, or it would stand.
    if (ZombieSpawnRecord* record = spawnRecord(); record && !chaseBehaviour.targetPosition && !attackBehaviour.Barricade)
      chaseBehaviour.targetPosition = record->Target;
    return;
  }
  if (ZombieSpawnRecord* record = spawnRecord(); record && !attackBehaviour.Barricade) {
    chaseBehaviour.targetPosition = record->Target;
    currentZombieState = ZombieStates::Chasing;
    return;
  }
  if (_globalDelayTimer < patrolBehaviour.PatrolDelay) currentZombieState = ZombieStates::Idle;
  else if (_globalDelayTimer > patrolBehaviour.PatrolDelay) currentZombieState = ZombieStates::Patrolling;
}

// Runs even when IdentifyStates returned early, so a kept state goes on acting in every tick. The
// agent may be null here as well.
void RotwalkZombieStateManager::SetState() {
  switch (currentZombieState) {
    case ZombieStates::Idle: idleBehaviour.Idle(); break;
    case ZombieStates::Patrolling: patrolBehaviour.Patrol(); break;
    case ZombieStates::Chasing: chaseBehaviour.Chase(); break;
    case ZombieStates::Attacking: attackBehaviour.Attack(); break;
    case ZombieStates::Eating: eatingBehaviour.Eat(); break;
    case ZombieStates::Hit:
    case ZombieStates::Die: break;
  }
  drawGizmos.DrawAIGizmos(agent());
}

void RotwalkZombieStateManager::TraverseOffMesh() {
  // IdentifyStates gets here in every tick spent on a link; the flag keeps each of them from
  // starting another crossing routine.
  if (!offmeshBehaviour.hasTraversed) startRoutine(offmeshBehaviour.TraverseOffmesh());
}

void RotwalkZombieStateManager::onTriggerEnter(Collider* other) {
  if (!other || attackBehaviour.isAttackingBarricades) return;
  engine::GameObject* o = other->gameObject();
  // Food the zombie reserved is its own choice, not something it perceived: a wave zombie that
  // took some eats it too, or it would hold it for ever.
  if (eatingBehaviour.currentFoodSource && o->transform() == eatingBehaviour.currentFoodSource.get()) {
    currentZombieState = ZombieStates::Eating;
    return;
  }
  if (spawnRecord()) return;
  if (o->compareTag("AwarenessTrigger")) {
    if (isPlayerOrNoise(chaseBehaviour.currentChasingTargetTag)) return;
    chaseBehaviour.CanChaseThisTarget(o->transform());
  }
  if (o->compareTag("Destination") && !eatingBehaviour.currentFoodSource) OnDestinationReached();
}

void RotwalkZombieStateManager::onTriggerExit(Collider* other) {
  if (other) SetLastPlayerPositionVector(other->gameObject()->transform());
}

void RotwalkZombieStateManager::SetLastPlayerPositionVector(Transform* p) {
  engine::GameObject* marker = chaseBehaviour.lastPlayerPosition.get();
  if (!marker || !p) return;
  if (!isPlayerOrNoise(p->gameObject()->tag()) || !isPlayerOrNoise(chaseBehaviour.currentChasingTargetTag)) return;
  chaseBehaviour.currentChasingTargetTag.clear();
  // On the mesh, or the zombie could stop short of a marker beside a wall and never arrive.
  const auto onMesh = engine::Navigation::samplePosition(p->position(), kMarkerSnap);
  marker->transform()->setPosition(onMesh ? onMesh->position : p->position());
  chaseBehaviour.targetPosition = marker->transform();
  marker->setActive(true);
}

void RotwalkZombieStateManager::OnDestinationReached() {
  if (engine::NavMeshAgent* nav = agent()) nav->setIsStopped(true);
  // Together with the Idle state below this restarts the wait before the next patrol. Setting the
  // state is needed too, because IdentifyStates never takes a zombie out of Chasing.
  _globalDelayTimer = 0.0f;
  if (engine::GameObject* marker = chaseBehaviour.lastPlayerPosition.get()) marker->setActive(false);
  patrolBehaviour.resetPath = true;
  currentZombieState = ZombieStates::Idle;
}

void RotwalkZombieStateManager::onAnimatorMove() {
  if (currentZombieState != ZombieStates::Patrolling && currentZombieState != ZombieStates::Chasing) return;
  engine::NavMeshAgent* nav = agent();
  engine::Animator* anim = anim_.get();
  if (!nav || !anim) return;
  if (anim->getBool("ZombieIsTurning")) {
    nav->speed = kTurningAgentSpeed;
  } else {
    anim->applyRootMotion = true;
    // The speed is written again on every call, so a value set on the agent elsewhere does not
    // last in patrol or chase; change zombieSpeed to alter it.
    nav->speed = zombieSpeed;
  }
}

void RotwalkZombieStateManager::onAnimatorIK(int) {
  if (currentZombieState != ZombieStates::Chasing && currentZombieState != ZombieStates::Attacking) return;
  Transform* target = chaseBehaviour.targetPosition.get();
  engine::Animator* anim = anim_.get();
  if (!target || !anim || !chaseBehaviour.useHeadTrack) return;
  anim->setLookAtPosition(target->position() + engine::math::kUp);
  anim->setLookAtWeight(1.0f);
}

void RotwalkZombieStateManager::OnHitParticle() {
  // The effect follows the health left: 1 shows it, 0 switches it off.
  if (engine::GameObject* blood = bloodParticles.get()) blood->setActive(ZombieHealthStats.Health > 0);
}

void RotwalkZombieStateManager::reportKill() {
  ZOMBIE_DIE_COUNT += 1;
  if (LevelManager* level = LevelManager::Instance())
    UiText::show(level->coinsText, "Kills = " + std::to_string(ZOMBIE_DIE_COUNT));
}

void RotwalkZombieStateManager::playDeathAnimation() {
  engine::Animator* anim = anim_.get();
  if (!anim) return;
  InGameProperties* hud = InGameProperties::Instance();
  // Without a death controller on the HUD the zombie's own controller carries the deaths.
  if (hud && hud->AnimatorController.asset) anim->setRuntimeAnimatorController(hud->AnimatorController.asset);
  anim->setBool("DeathMirror", ZombieMath::coinFlip());
  anim->setTrigger("Death");
  anim->setInt("DeathID", ZombieHealthStats.DeathID);
}

void RotwalkZombieStateManager::Die() {
  // A zombie dies once: pellets of one shot or overlapping blasts may all land in one tick.
  if (dead_) return;
  // Set before anything else, so that a call coming back here from a step below counts no second
  // kill.
  dead_ = true;
  reportKill();
  currentZombieState = ZombieStates::Die;
  if (SoundController* sound = SoundController::instance()) sound->PlayFromPool(AudioType::BodyShot);
  if (InGameProperties* hud = InGameProperties::Instance()) {
    hud->BodyShotEvent();
    hud->startRoutine(hud->KillIndicatorOn());
  }
  playDeathAnimation();
  // A zombie that dies in the middle of a crossing keeps its agent, which the crossing behaviour
  // was set up with, until the whole object goes.
  if (!offmeshBehaviour.isTraversing) engine::destroy(agent());
  for (const auto& c : AllColliders)
    if (Collider* collider = c.get()) collider->setEnabled(false);
  engine::destroy(getComponent<engine::Rigidbody>());
  engine::destroy(chaseBehaviour.lastPlayerPosition.get());
  // The wave hears of the death now and not when the object vanishes: SpawnHelper passes it to
  // WaveSpawner::zombieLeft, which may open the next wave while this body still lies there.
  if (ZombieSpawnRecord* record = spawnRecord()) record->DetachFromWave();
  if (ZombieHealthStats.fadeZombieMesh) startFade();
  engine::destroy(gameObject(), kDestroyAfterDeath);
}

// Gives every renderer the fader's shader before the fade routine starts. Without a fader material
// the shaders stay, but the routine runs all the same.
void RotwalkZombieStateManager::startFade() {
  for (const auto& r : ZombieHealthStats.allRenderers) {
    engine::MeshRenderer* renderer = r.get();
    if (renderer && ZombieHealthStats.faderMaterial.asset)
      renderer->material().setShaderFrom(*ZombieHealthStats.faderMaterial.asset);
  }
  startRoutine(ZombieHealthStats.FadeOnDeath());
}

void RotwalkZombieStateManager::PerformRagdollDeath(float force, const engine::Vec3& pos, float radius) {
  const bool fade = ZombieHealthStats.fadeZombieMesh;
  // Die would start the fade itself; the flag is lowered for that call and restored below, so the
  // fade starts once, after the limbs are thrown.
  ZombieHealthStats.fadeZombieMesh = false;
  if (engine::Animator* anim = anim_.get()) anim->setEnabled(false);
  Die();
  // Limb bodies and their joints wait switched off until now (see gatherBodies).
  for (const auto& b : AllChildRBodies)
    if (engine::Rigidbody* body = b.get()) body->setEnabled(true);
  // A joint ties two bodies together, so all bodies are enabled before the first joint is.
  for (const auto& b : AllChildRBodies)
    if (engine::Rigidbody* body = b.get())
      if (auto* joint = body->getComponent<engine::ConeTwistJoint>()) joint->setEnabled(true);
  for (const auto& b : AllChildRBodies) {
    engine::Rigidbody* body = b.get();
    if (!body) continue;
    // A kinematic body ignores forces, so this has to come before the explosion.
    body->setKinematic(false);
    body->addExplosionForce(force, pos, radius);
    // gatherBodies and Die both switched this collider off; the limb needs it to land on the
    // ground.
    if (Collider* c = body->getComponent<Collider>()) c->setEnabled(true);
    body->gameObject()->setTag("RotwalkZombie");
  }
  ZombieHealthStats.fadeZombieMesh = fade;
  // Without a fade the manager goes at once and the object waits out its two seconds. With one it
  // has to stay, since it runs the fade routine.
  if (!fade) engine::destroy(this);
  else startFade();
}

engine::Routine RotwalkZombieStateManager::MoanRoutine() {
  while (currentZombieState != ZombieStates::Die) {
    co_await engine::wait(engine::Random::range(ZombieSFX.MoanIntervalMin, ZombieSFX.MoanIntervalMax));
    // Tested again because the zombie may have died during the wait, which lasts up to 9 seconds
    // by default.
    if (currentZombieState != ZombieStates::Die) ZombieSFX.PlayRandom(ZombieSFX._moanSFX);
  }
}

void RotwalkZombieStateManager::onDestroy() {
  // The marker is not a child: it goes with its zombie however the zombie ends.
  engine::destroy(chaseBehaviour.lastPlayerPosition.get());
}

GF_REGISTER_COMPONENT(RotwalkZombieStateManager, "Rotwalk.RotwalkZombieStateManager");

}  // namespace Rotwalk
