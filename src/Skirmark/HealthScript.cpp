/*
 * Takes a soldier from the first wound to the ragdoll. Damage notes who struck, alerts the
 * targeting script, then lowers shields and health; update refills the shields after a quiet
 * spell. At zero health DeathCheck calls KillAI, which frees the limbs, drops a pickup, reports to
 * the running game mode and turns the component off. That enabled flag doubles as the record of
 * being alive: it guards KillAI against a second run and decides membership in living(). The
 * striker and the player flag must be set before health is lowered, because the death report reads
 * them within the same call.
 */
#include "Skirmark/HealthScript.h"

#include <algorithm>

#include "Skirmark/BaseScript.h"
#include "Skirmark/BulletScript.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/RotateToAimGunScript.h"
#include "Skirmark/SoldierSenses.h"
#include "Skirmark/SoundScript.h"
#include "Skirmark/SquadRadio.h"
#include "Skirmark/TargetScript.h"
#include "game_flow/EnemyRoster.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/LevelsController.h"
#include "game_flow/LevelsControllerSniper.h"
#include "game_flow/TdmScoreboard.h"
#include "game_flow/TeamDeathManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/RagdollRest.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/Rigidbody.h"
#include "player/weaponselector.h"

namespace Skirmark {

namespace {
// The HUD's ENEMIES counter follows the level's alive list.
void showEnemiesLeft(size_t alive) {
  if (GameManager* run = GameManager::Instance()) run->ShowEnemiesLeft(alive);
}
}  // namespace

void HealthScript::reflect(engine::TypeBuilder<HealthScript>& t) {
  // BulletScript sends its damage by method name, and its default, "Damage", has to match the
  // message registered here.
  t.field("enemyGun", &HealthScript::enemyGun)
      .field("FloatingTextTemplates", &HealthScript::FloatingTextTemplates)
      .field("health", &HealthScript::health)
      .field("Totalhealth", &HealthScript::Totalhealth)
      .field("shields", &HealthScript::shields)
      .field("HealthObject", &HealthScript::HealthObject)
      .field("HealthUI", &HealthScript::HealthUI)
      .field("maxShields", &HealthScript::maxShields)
      .field("shieldsBlockDamage", &HealthScript::shieldsBlockDamage)
      .field("timeBeforeShieldRegen", &HealthScript::timeBeforeShieldRegen)
      .field("currentTimeBeforeShieldRegen", &HealthScript::currentTimeBeforeShieldRegen)
      .field("shieldRegenRate", &HealthScript::shieldRegenRate)
      .field("myTargetScript", &HealthScript::myTargetScript)
      .field("myAIBaseScript", &HealthScript::myAIBaseScript)
      .field("soundScript", &HealthScript::soundScript)
      .field("isWeapons", &HealthScript::isWeapons)
      .field("isHealth", &HealthScript::isHealth)
      .field("isGrenade", &HealthScript::isGrenade)
      .field("FriendlyTeam", &HealthScript::FriendlyTeam)
      .field("rigidbodies", &HealthScript::rigidbodies)
      .field("collidersToEnable", &HealthScript::collidersToEnable)
      .field("rotateToAimGunScript", &HealthScript::rotateToAimGunScript)
      .field("animator", &HealthScript::animator)
      .field("gunScript", &HealthScript::gunScript)
      .field("beenHitYetThisFrame", &HealthScript::beenHitYetThisFrame)
      .field("EnemyMeshRender", &HealthScript::EnemyMeshRender)
      .field("deathParticle", &HealthScript::deathParticle)
      .field("damageCount", &HealthScript::damageCount)
      .field("staggerThreshhold", &HealthScript::staggerThreshhold)
      .field("canStagger", &HealthScript::canStagger)
      .field("staggerOdds", &HealthScript::staggerOdds)
      .field("timeTillNextStagger", &HealthScript::timeTillNextStagger)
      .field("timeBetweenNextStaggers", &HealthScript::timeBetweenNextStaggers)
      .message("Damage", &HealthScript::Damage)
      .message("DisableHealthObject", &HealthScript::DisableHealthObject)
      .message("StopAnimation", &HealthScript::StopAnimation)
      .message("SingleHitDamage", &HealthScript::SingleHitDamage);
}

engine::Registry<HealthScript>& HealthScript::living() {
  // Built on first use, so it exists no matter which soldier is enabled first.
  static engine::Registry<HealthScript> registry;
  return registry;
}

void HealthScript::onEnable() { living().add(this); }
// KillAI turns the component off, and that is what takes a dead soldier out of the targeting list.
void HealthScript::onDisable() { living().remove(this); }

void HealthScript::awake() {
  if (rigidbodies.empty()) gatherRagdoll();
  soundScript = getComponent<SoundScript>();
  // Must come before maxShields is copied, so that a negative setting does not become the upper
  // limit for regeneration.
  if (shields < 0.0f) shields = 0.1f;
  maxShields = shields;
  // The starting health becomes the bar's full mark, replacing any value set for Totalhealth.
  Totalhealth = health;
  if (HealthObject) HealthObject->setActive(false);
}

void HealthScript::gatherRagdoll() {
  engine::Transform* hips = transform()->findDeep("mixamorig:Hips");
  // Without this bone both lists stay as they were and the body has no gathered limbs to release.
  if (!hips) return;
  collidersToEnable.clear();
  for (engine::Rigidbody* body : hips->gameObject()->getComponentsInChildren<engine::Rigidbody>(true)) {
    rigidbodies.emplace_back(body);
    // One entry per body; it may be empty when a body has no collider of its own, which KillAI
    // checks for.
    collidersToEnable.emplace_back(body->getComponent<engine::Collider>());
  }
}

void HealthScript::update() {
  const float dt = engine::Time::deltaTime();
  currentTimeBeforeShieldRegen -= dt;
  timeTillNextStagger -= dt;
  beenHitYetThisFrame = false;
  if (currentTimeBeforeShieldRegen < 0.0f && shields < maxShields) {
    // At the default rate of 10 per second a 0.02 s frame restores 0.2 points.
    shields = std::clamp(shields + shieldRegenRate * dt, 0.0f, maxShields);
    // The exact comparison is sound because clamp returns maxShields itself at the top. It is
    // reached once per refill, and undoes the ban on firing from cover set when a hit exceeded the
    // shields.
    if (shields == maxShields && myAIBaseScript) myAIBaseScript->shouldFireFromCover = true;
  }
}

void HealthScript::Damage(float damage) {
  // Copied now because the bullet clears striking as soon as its message returns. A hit by the
  // player, or one from a source that sets no striker, leaves this empty.
  lastStriker_ = playerStriking_ ? engine::Ref<engine::GameObject>() : BulletScript::striking;
  if (myTargetScript) myTargetScript->CheckForLOSAwareness(true);
  ReduceHealthAndShields(damage);
  if (myAIBaseScript) myAIBaseScript->CheckToSeeIfWeShouldDodge();
  if (health <= 0.0f) DeathCheck();
}

void HealthScript::DamageByPlayer(float damage) {
  // The flag spans the whole call, so a death reported inside Damage is credited to the player,
  // and later hits by others are not.
  playerStriking_ = true;
  Damage(damage);
  playerStriking_ = false;
}

void HealthScript::ReduceHealthAndShields(float damage) {
  // Tested before anything is subtracted, since it asks whether this hit exceeds the shields that
  // were up. A hit exactly equal to them does not count as breaking through.
  if (shields < damage) {
    // Requiring shields above zero limits the sound to the hit that breaks them; further hits on
    // bare health skip it.
    if (soundScript && myAIBaseScript && myAIBaseScript->HaveCover() && shields > 0.0f)
      soundScript->PlaySuppressedAudio();
    if (myAIBaseScript) myAIBaseScript->shouldFireFromCover = false;
  }
  if (shieldsBlockDamage) {
    if (shields >= damage) {
      shields -= damage;
    } else {
      // Only the excess reaches health: 30 damage against 25 shields costs 5 health. In the other
      // branch the same hit empties the shields and costs the full 30.
      health -= damage - shields;
      shields = 0.0f;
    }
  } else {
    shields = std::max(shields - damage, 0.0f);
    health -= damage;
  }
  // Every hit restarts the wait, so shields stay down under steady fire.
  currentTimeBeforeShieldRegen = timeBeforeShieldRegen;
  if (soundScript) soundScript->PlayDamagedAudio();

  // A dying soldier does not stagger, and the threshold must be exceeded, not just met: with the
  // default of 1, an Easy bullet's 0.5 cannot stagger while a Medium bullet's 1.5 can, if
  // canStagger is set, the odds allow it and the last stagger is long enough ago.
  if (health > 0.0f && damage > staggerThreshhold && canStagger && engine::Random::value() < staggerOdds &&
      timeTillNextStagger < 0.0f) {
    if (myAIBaseScript) myAIBaseScript->StaggerAgent();
    timeTillNextStagger = timeBetweenNextStaggers;
  }

  if (HealthObject) HealthObject->setActive(true);
  if (HealthUI) {
    // Overkill would make the ratio negative and flip the bar, so it is clamped: 30 of 120 gives
    // 0.25, and -10 gives 0.
    const float fill = Totalhealth > 0.0f ? std::clamp(health / Totalhealth, 0.0f, 1.0f) : 0.0f;
    engine::Vec3 s = HealthUI->localScale();
    s.x = fill;
    HealthUI->setLocalScale(s);
  }
  // Called by name, so the string must stay equal to the one registered in reflect.
  invoke(engine::Name("DisableHealthObject"), 3.0f);
}

engine::Routine HealthScript::SingleHitDamage(float damage) {
  if (myTargetScript) myTargetScript->CheckForLOSAwareness(true);
  // If a blast reaches three limbs in one frame, the first call takes the damage and the other two
  // find the flag set. Each call still alerts the targeting script.
  if (!beenHitYetThisFrame) {
    ReduceHealthAndShields(damage);
    if (health <= 0.0f) DeathCheck();
    beenHitYetThisFrame = true;
  }
  co_await engine::nextFrame();
  beenHitYetThisFrame = false;
}

void HealthScript::DisableHealthObject() {
  if (HealthObject) HealthObject->setActive(false);
}

void HealthScript::DeathCheck() {
  // Goes first because KillAI returns early once the component is off; disabling it before this
  // call would lose the ragdoll, the pickup and the report.
  KillAI();
  if (myAIBaseScript) myAIBaseScript->KillAi();
  setEnabled(false);
  // The killing hit has just shown the bar in ReduceHealthAndShields, so it is hidden here without
  // waiting for the timer.
  if (HealthObject) HealthObject->setActive(false);
}

void HealthScript::KillAI() {
  // A second killing blow, or a direct call after death, stops here, so the death is not counted
  // twice.
  if (!enabled()) return;
  // The clips stop where they are and the limbs fall from that pose; joints are made now, from
  // the pose, so none pulls a limb back toward the one the rig was built in.
  for (auto& body : rigidbodies) {
    if (!body) continue;
    // A kinematic body ignores gravity and forces, so the limb would stay frozen in the air.
    body->setKinematic(false);
    if (auto* joint = body->getComponent<engine::ConeTwistJoint>()) {
      joint->setEnabled(true);
      joint->connect();
    }
  }
  for (auto& collider : collidersToEnable) {
    if (!collider) continue;
    collider->setEnabled(true);
    // Dead limbs lose their hit tag: a later bullet that looks for "HitBox" leaves its missEffect
    // on them.
    collider->gameObject()->setTag("Untagged");
  }
  startRoutine(engine::restRagdoll(rigidbodies, getComponent<engine::Rigidbody>()));
  if (deathParticle) deathParticle->setActive(true);
  dropPickup();
  reportDeath();
  switchOffFighting();
  // Left until the end because the enabled flag is the guard tested at the top.
  setEnabled(false);
}

void HealthScript::dropPickup() {
  weaponselector* inventory = weaponselector::Instance();
  // With no inventory in the scene nothing is dropped, and enemyGun stays visible too.
  if (!inventory) return;
  if (isWeapons) {
    // The carried gun is hidden so it is not seen twice, in the hand and as the pickup.
    if (enemyGun) enemyGun->setActive(false);
    inventory->DropWeapon(transform());
  } else if (isHealth) {
    inventory->DropHealth(transform());
  } else if (isGrenade) {
    inventory->DropGrenades(transform());
  }
}

void HealthScript::reportDeath() {
  // The squad hears its comrade go down and comes to look.
  if (auto* senses = getComponent<SoldierSenses>())
    SquadRadio::post(SoldierContact{transform()->position(), engine::Time::time(), Sense::ComradeDown}, FriendlyTeam,
                     senses, 0.5f);
  const std::string mode = GameKeys::get(GameKeys::Mode);
  InGameProperties* hud = InGameProperties::Instance();
  if (mode == PlayModes::Campaign) {
    LevelsController* levels = LevelsController::Instance();
    Enemy* record =
        levels ? LevelTable::entry(levels->levelData, levels->currentLevel, "LevelsController.levelData") : nullptr;
    // The dead soldier leaves the roster before the counter is shown and before the tests for an
    // empty list, all of which must see only the survivors.
    if (record) EnemyRoster::remove(record->totalEnemies, gameObject());
    if (record) showEnemiesLeft(record->totalEnemies.size());
    LevelsController::deathCount() += 1;
    if (record) {
      // The third death since the last reset calls NextEnemy and restarts the count; an emptied
      // roster calls it at any count. With five enemies and none added, that means at the third
      // and the fifth death.
      if (LevelsController::deathCount() >= 3 && !record->totalEnemies.empty()) {
        levels->NextEnemy();
        LevelsController::deathCount() = 0;
      } else if (record->totalEnemies.empty()) {
        levels->NextEnemy();
      }
    }
    if (hud) hud->BodyShotEvent();
  } else if (mode == PlayModes::Sniper) {
    LevelsControllerSniper* levels = LevelsControllerSniper::Instance();
    Enemies* record = levels ? LevelTable::entry(levels->levelManager, levels->currentLevel,
                                                 "LevelsControllerSniper.levelManager")
                             : nullptr;
    if (record) EnemyRoster::remove(record->totalEnemies, gameObject());
    if (record) showEnemiesLeft(record->totalEnemies.size());
    // Unlike the campaign, this mode moves on at each death, even when no level record was found.
    if (levels) levels->NextEnemy();
    if (hud) hud->BodyShotEvent();
  } else {
    // Any mode other than the two above lands here. The table gets the victim, the last striker
    // and whether the player made the kill; the striker is empty in that last case.
    if (TdmScoreboard* table = TdmScoreboard::Instance()) table->Fell(*gameObject(), lastStriker_.get(), playerStriking_);
    if (TeamDeathManager* match = TeamDeathManager::Instance()) {
      if (FriendlyTeam) match->PlayerTeamDead(transform());
      else match->EnemyTeamDead(transform());
    }
    // The player's own kills count on the HUD as in the other modes; the bots' do not.
    if (!FriendlyTeam && playerStriking_ && hud) hud->BodyShotEvent();
    engine::Log::info("Team Death Match");
  }
}

void HealthScript::switchOffFighting() {
  if (rotateToAimGunScript) rotateToAimGunScript->setEnabled(false);
  // A running animator would keep writing its pose over the limbs and fight the ragdoll physics.
  if (animator) animator->setEnabled(false);
  // The upper body runs its own animator on the chest.
  for (engine::Animator* a : gameObject()->getComponentsInChildren<engine::Animator>()) a->setEnabled(false);
  if (gunScript) gunScript->setEnabled(false);
}

void HealthScript::StopAnimation() {
  switchOffFighting();
  // alive() and living() follow the enabled state, so this line keeps the soldier counted as alive
  // while its fighting parts are off.
  setEnabled(true);
}

void HealthScript::onTriggerStay(engine::Collider* other) {
  if (!other || !other->gameObject()->compareTag("Player")) return;
  // Contact with the player staggers without testing canStagger, the odds or the threshold.
  // Resetting the timer then holds off a stagger from damage until timeBetweenNextStaggers has
  // passed.
  if (myAIBaseScript) myAIBaseScript->StaggerAgent();
  timeTillNextStagger = timeBetweenNextStaggers;
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::HealthScript, "Skirmark.HealthScript");
