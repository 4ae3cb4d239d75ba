/*
 * Finds something for a zombie to bite and times the bites. SearchAttackTargets runs at intervals,
 * picks visible targets and sets the zombie's state. Attack holds the zombie in place facing its
 * target and arms a strike when the delay is over; AttackHit then lands that strike at most once.
 * The flags hasAttacked and isattackStart and the state on the state manager link these steps.
 */
#include "Rotwalk/ZombieAttackBehaviour.h"

#include <algorithm>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieMath.h"
#include "Veltroop/DynamicBarricades.h"
#include "Veltroop/ShooterAIStateManager.h"
#include "game_flow/GameKeys.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelManager.h"
#include "game_flow/LevelTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "player/playercontroller.h"

namespace Rotwalk {

using engine::Vec3;

namespace {
constexpr float kOutsideZombieModeReach = 3.0f;
constexpr float kStandBlendRate = 5.0f;
constexpr float kMinAttackDelay = 0.5f;
constexpr float kMaxAttackDelay = 2.0f;
// The search reaches the player's capsule, whose centre may stand its radius further off.
constexpr float kReachSlack = 0.5f;
}  // namespace

engine::Ref<RotwalkZombieStateManager> ZombieAttackBehaviour::localInstance;

RotwalkZombieStateManager* ZombieAttackBehaviour::Instance() {
  // Looked up anew on each call, so the stored reference is replaced every time.
  localInstance = engine::findObjectOfType<RotwalkZombieStateManager>();
  return localInstance.get();
}

// The damage is scaled in place, so a second call on the same behaviour would scale it again.
void ZombieAttackBehaviour::Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav,
                                       engine::Animator* anim) {
  ZombieBehaviour::Initialize(mgr, nav, anim);
  _stateManager = mgr;
  scaleDamageToLevel();
}

void ZombieAttackBehaviour::scaleDamageToLevel() {
  // Without a zombie level (the test range, other modes) the template's bite stands.
  const LevelManager* level = LevelManager::Instance();
  if (!level || level->ZombiesDamage.empty()) return;
  // Levels count from 1 and the table from 0, so level 1 reads entry 0. A negative percentage is
  // raised to 0.
  const int percent =
      std::max(LevelTable::valueOr(level->ZombiesDamage, level->currentLevel - 1, "LevelManager.ZombiesDamage", 100), 0);
  minDamage = minDamage * percent / 100;
  // Keeps the range at least one wide. At 150 percent a range of 10 to 20 becomes 15 to 30; at 0
  // percent it becomes 0 to 1.
  maxDamage = std::max(maxDamage * percent / 100, minDamage + 1);
}

engine::Routine ZombieAttackBehaviour::SearchAttackTargetsRoutine(float phase) {
  // Shifts the first search by a part of the interval, so zombies given different phases do not
  // all search in the same frame.
  co_await engine::wait(phase * SearchIterationTime);
  for (;;) {
    SearchAttackTargets();
    co_await engine::wait(SearchIterationTime);
  }
}

void ZombieAttackBehaviour::clearChase() {
  _stateManager->chaseBehaviour.currentChasingTargetTag.clear();
  _stateManager->chaseBehaviour.targetPosition = nullptr;
}

// A target counts when it lies within AttackDistance, has one of three tags, stands inside the
// view cone and has no obstacle in front. The state is written for each collider in turn, so the
// last one handled decides it.
void ZombieAttackBehaviour::SearchAttackTargets() {
  visibleTargets.clear();
  if (!_stateManager || _stateManager->currentZombieState == ZombieStates::Die) return;
  engine::Transform* self = _stateManager->transform();
  const Vec3 from = self->position();
  for (engine::Collider* c : engine::Physics::overlapSphere(from, AttackDistance, targetMask)) {
    engine::GameObject* o = c->gameObject();
    if (!o->compareTag("Player") && !o->compareTag("Barricades") && !o->compareTag("ShooterAI")) continue;
    engine::Transform* t = o->transform();
    const Vec3 dir = ZombieMath::directionTo(from, t->position());
    // Angle is the whole cone: at 90, a target is accepted less than 45 degrees to either side.
    if (ZombieMath::unsignedAngle(dir, self->forward()) >= Angle / 2.0f) continue;
    // The ray stops at the target's distance, so an obstacle behind the target does not count.
    if (engine::Physics::raycast(from, dir, glm::length(t->position() - from), obstacleMask, false)) {
      _stateManager->currentZombieState = ZombieStates::Chasing;
      continue;
    }
    visibleTargets.emplace_back(t);
    takeTarget(t);
  }
}

void ZombieAttackBehaviour::takeTarget(engine::Transform* t) {
  engine::GameObject* o = t->gameObject();
  if (auto* player = o->getComponent<playercontroller>()) {
    Player = player;
    _stateManager->currentZombieState = ZombieStates::Attacking;
    clearChase();
  } else if (auto* unit = o->getComponent<Veltroop::ShooterAIStateManager>()) {
    // A dead unit is not taken, and the zombie keeps the state it had.
    if (unit->Health.Health < 1) return;
    ShooterAI = unit;
    _stateManager->currentZombieState = ZombieStates::Attacking;
    clearChase();
  } else if (auto* barricade = o->getComponent<Veltroop::DynamicBarricades>()) {
    takeBarricade(barricade);
  }
}

void ZombieAttackBehaviour::takeBarricade(Veltroop::DynamicBarricades* barricade) {
  clearChase();
  // Nothing is left to tear down, so the zombie goes back to patrolling and gives up its claim.
  if (barricade->allDequed) {
    _stateManager->currentZombieState = ZombieStates::Patrolling;
    releaseBarricade();
    return;
  }
  Barricade = barricade;
  _stateManager->currentZombieState = ZombieStates::Attacking;
  isAttackingBarricades = true;
  // The barricade points back at its attacker; releaseBarricade has to clear this link.
  barricade->Zombie = _stateManager;
}

void ZombieAttackBehaviour::releaseBarricade() {
  // The link back is cleared while Barricade still leads to it.
  if (Veltroop::DynamicBarricades* current = Barricade.get()) current->Zombie = nullptr;
  isAttackingBarricades = false;
  Barricade = nullptr;
}

// The order barricade, shooter, player is the one dealHit uses, so the zombie faces what it is
// going to hit.
engine::Transform* ZombieAttackBehaviour::activeTarget() const {
  if (Barricade) return Barricade->transform();
  if (ShooterAI) return ShooterAI->transform();
  if (Player) return Player->transform();
  return nullptr;
}

Vec3 ZombieAttackBehaviour::DirFromAngle(float angle, bool isAngleGlobal) const {
  if (!_stateManager) return Vec3(0.0f);
  return ZombieMath::DirFromAngle(angle, isAngleGlobal, _stateManager->transform()->eulerAngles().y);
}

void ZombieAttackBehaviour::Attack() {
  engine::Transform* self = _stateManager->transform();
  // In other modes the distance to playerpos is checked first, and beyond 3 metres the zombie
  // drops the attack and chases.
  if (GameKeys::get(GameKeys::Mode) != "Zombie") {
    engine::Transform* player = _stateManager->playerpos.get();
    if (player && glm::length(player->position() - self->position()) > kOutsideZombieModeReach) {
      _stateManager->currentZombieState = ZombieStates::Chasing;
      if (engine::Animator* anim = _anim.get()) anim->setTrigger("Null");
      return;
    }
  }
  engine::NavMeshAgent* nav = _nav.get();
  if (!nav) return;
  if (playerOutOfReach()) {
    // A bite needs its target at hand: a player who got away is chased, not bitten from afar.
    _stateManager->currentZombieState = ZombieStates::Chasing;
    // Set again here because takeTarget cleared the chase target when the attack began.
    _stateManager->chaseBehaviour.targetPosition = Player->transform();
    if (engine::Animator* anim = _anim.get()) anim->setTrigger("Null");
    return;
  }
  // Drawn on every call, so the timer meets a new limit each time: no strike is armed before it
  // reaches 0.5 seconds, and one is certain at 2.
  AttackDelay = engine::Random::range(kMinAttackDelay, kMaxAttackDelay);
  if (engine::Transform* target = activeTarget()) ZombieMath::face(*self, target->position());
  nav->setIsStopped(true);
  nav->speed = 0.0f;
  isattackStart = true;
  ZombieMath::blendWalk(_stateManager->Locomotion, _anim.get(), 0.0f, kStandBlendRate);
  engine::Animator* anim = _anim.get();
  isAttacking = anim && anim->getBool("isAttacking");
  // While the animator reports an attack under way the timer stands still, so the delay counts the
  // time between attacks.
  if (!isAttacking) {
    if (_timer >= AttackDelay) {
      armNextAttack();
    } else {
      canAttack = false;
      _timer += engine::Time::deltaTime();
    }
  }
}

void ZombieAttackBehaviour::AttackHit() {
  // One hit per armed strike: hasAttacked stays set until armNextAttack clears it. A zombie that
  // has left the attacking state deals nothing.
  if (hasAttacked || !isattackStart || !_stateManager ||
      _stateManager->currentZombieState != ZombieStates::Attacking)
    return;
  dealHit();
  _stateManager->ZombieSFX.PlayRandom(_stateManager->ZombieSFX._attackSFX);
  hasAttacked = true;
}

bool ZombieAttackBehaviour::playerOutOfReach() const {
  playercontroller* player = Player.get();
  if (!player || Barricade || ShooterAI) return false;
  // Measured on the ground plane, so a difference in height does not count. With an AttackDistance
  // of 2 the player is out of reach beyond 2.5 metres.
  const Vec3 d = player->transform()->position() - _stateManager->transform()->position();
  return glm::length(Vec3(d.x, 0.0f, d.z)) > AttackDistance + kReachSlack;
}

void ZombieAttackBehaviour::armNextAttack() {
  const bool mirrored = ZombieMath::coinFlip();
  engine::Animator* anim = _anim.get();
  // The mirror flag is set before the trigger, so it is in place when the attack state begins.
  if (anim) anim->setBool("AttackMirror", mirrored);
  GameKeys::set(GameKeys::Mirror, mirrored ? 1 : 0);
  if (anim) anim->setTrigger(engine::Random::range(0, 2) == 0 ? "Attack" : "Attack 2");
  _timer = 0.0f;
  // Opens the way for the next AttackHit.
  hasAttacked = false;
  canAttack = true;
}

void ZombieAttackBehaviour::dealHit() {
  // An empty or reversed range from content deals the lower bound instead of failing the draw.
  const int damage = maxDamage > minDamage ? engine::Random::range(minDamage, maxDamage) : minDamage;
  if (Barricade) {
    // A bite on a barricade starts its dequeue routine; the damage drawn above is not used for it.
    if (!Barricade->allDequed) Barricade->startRoutine(Barricade->DequeBarricade());
  } else if (Veltroop::ShooterAIStateManager* unit = ShooterAI.get()) {
    if (unit->Health.Health <= 0) {
      // A dead unit is let go, so that activeTarget and the next hit can turn to the player.
      ShooterAI = nullptr;
      return;
    }
    // The unit learns who bites it only if it has no zombie of its own yet.
    if (!unit->AttackBehaviour.Zombie) unit->AttackBehaviour.Zombie = _stateManager;
    unit->Health.onDamage(damage);
  } else if (playercontroller* player = Player.get()) {
    if (player->hitpoints <= 0.0f) return;
    player->Damage(static_cast<float>(damage));
    if (InGameProperties* hud = InGameProperties::Instance()) hud->IndicatorArrow(_stateManager->transform());
    engine::Log::info("HasAttack");
  }
}

}  // namespace Rotwalk
