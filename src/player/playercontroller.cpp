/*
 * Runs the player's body: each update reads the move axes, chooses climbing or walking, moves the
 * character controller by moveDirection and then deals with landing and the health display. While
 * walking, moveDirection keeps its vertical part between frames, which carries jumps and gravity,
 * and takes its horizontal part anew from the input. Damage and pickups come in through collider
 * callbacks and named messages and change hitpoints, which update tests for death. The walking
 * speed comes from the stored settings, read in awake and again when the player applies the
 * slider.
 */
#include "player/playercontroller.h"

#include <charconv>
#include <cmath>
#include <string>

#include "Rotwalk/WaveSpawner.h"
#include "Skirmark/BulletScript.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/TeamDeathManager.h"
#include "game_flow/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/PlayerInput.h"
#include "game_flow/SettingLabel.h"
#include "player/TriggerWeapon.h"
#include "player/camerarotate.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"

using namespace engine;

namespace {
// Length of the upward ray that must be free before the stance may change.
constexpr float kHeadRoom = 2.2f;
constexpr float kHealthPickup = 25.0f;
// In hit points, not as a share of maxhitpoints.
constexpr float kRedHealth = 10.0f;
// The pain flash: a hit of a twentieth of the health bar shows the content's full tint, a
// graze a fifth of it; a full flash is gone in half a second, so a fight under fire stays visible.
constexpr float kPainFlashFullAt = 0.05f;
constexpr float kPainFlashLeast = 0.2f;
constexpr float kPainFlashSeconds = 0.5f;
constexpr float kLandSoundGap = 0.8f;
constexpr float kPainVolume = 0.02f;
// Closer to the ladder's line than this, the body is no longer pulled towards it.
constexpr float kLadderSnap = 0.05f;

// Makes diagonal input no faster than straight input: (1, 0, 1) becomes about (0.71, 0, 0.71).
// Very short vectors give zero, which avoids a division by zero when no key is held.
Vec3 normalizedOrZero(const Vec3& v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0.0f);
}

// Only a stored value of exactly 1 counts as on.
bool sfxOn() { return GameKeys::get(GameKeys::SfxVolume) == 1; }

// A float as the game has always printed it: the shortest text that reads back the same.
std::string decimalText(float value) {
  // The shortest text of a float fits easily in 32 characters, so "0" is a mere fallback; 87.5
  // gives "87.5" and 100 gives "100".
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The survival clock and the wave reached, for the zombie-mode best values.
float survivalSeconds() { return Timer::timeGone; }
// Without a spawner the wave counts as 0.
int currentZombieWave() { return Rotwalk::WaveSpawner::Instance ? Rotwalk::WaveSpawner::Instance->_currentWave : 0; }
void resetSurvivalClock() { Timer::timeGone = 0.0f; }
// The transform of the last soldier bullet that hit something.
Transform* lastBulletSource() { return Skirmark::BulletScript::dir.get(); }
}  // namespace

void playercontroller::reflect(TypeBuilder<playercontroller>& t) {
  // onTriggerStay schedules pickUpHandOff by its message name, so the string registered here and
  // the one used there must match.
  t.field("respondstoInput", &playercontroller::respondstoInput)
      .requiredField("mycamera", &playercontroller::mycamera)
      .field("jumpHeight", &playercontroller::jumpHeight)
      .field("jumpinterval", &playercontroller::jumpinterval)
      .field("maxhitpoints", &playercontroller::maxhitpoints)
      .field("hitpoints", &playercontroller::hitpoints)
      .field("healthtext", &playercontroller::healthtext)
      .field("HealthBar", &playercontroller::HealthBar)
      .field("hurtsounds", &playercontroller::hurtsounds)
      .requiredField("painflashtexture", &playercontroller::painflashtexture)
      .requiredField("recoilCamera", &playercontroller::recoilCamera)
      .field("gravity", &playercontroller::gravity)
      .field("MovementSpeedBar", &playercontroller::MovementSpeedBar)
      .field("MoveSpeedValue", &playercontroller::MoveSpeedValue)
      .field("runspeed", &playercontroller::runspeed)
      .range(0, 50)
      .field("crouchspeed", &playercontroller::crouchspeed)
      .range(0, 50)
      .field("crouchHeight", &playercontroller::crouchHeight)
      .field("normalHeight", &playercontroller::normalHeight)
      .field("camerahighposition", &playercontroller::camerahighposition)
      .field("cameralowposition", &playercontroller::cameralowposition)
      .field("dampTime", &playercontroller::dampTime)
      .field("climbspeed", &playercontroller::climbspeed)
      .range(0, 50)
      .field("canclimb", &playercontroller::canclimb)
      .field("myAudioSource", &playercontroller::myAudioSource)
      .field("myAudioSource2", &playercontroller::myAudioSource2)
      .field("walkloop", &playercontroller::walkloop)
      .field("runloop", &playercontroller::runloop)
      .field("crouchloop", &playercontroller::crouchloop)
      .field("climbloop", &playercontroller::climbloop)
      .field("jumpclip", &playercontroller::jumpclip)
      .field("landclip", &playercontroller::landclip)
      .field("falldamage", &playercontroller::falldamage)
      .field("falltreshold", &playercontroller::falltreshold)
      .field("Deadplayer", &playercontroller::Deadplayer)
      .field("weaponroot", &playercontroller::weaponroot)
      .field("head", &playercontroller::head)
      .field("mask", &playercontroller::mask)
      .field("pickupHand", &playercontroller::pickupHand)
      .message("Damage", &playercontroller::Damage)
      .message("MovementSpeedApply", &playercontroller::MovementSpeedApply)
      .message("weaponPickUp", &playercontroller::weaponPickUp)
      .message("pickUpHandOff", &playercontroller::pickUpHandOff);
}

// ---- set-up -------------------------------------------------------------------------------

void playercontroller::awake() {
  // A helper turned to the camera's yaw in each update, so that forward stays level when the view
  // tilts. It is an object of its own, which onDestroy has to remove.
  GameObject* pivot = createObject("reference");
  reference.reset(pivot->transform());
  weaponanimator.reset(weaponroot ? weaponroot->gameObject()->getComponent<Animator>() : nullptr);
  headanimator.reset(head ? head->gameObject()->getComponent<Animator>() : nullptr);
  controller.reset(getComponent<CharacterController>());
  rotatescript.reset(getComponent<playerrotate>());
  inventory.reset(getComponent<weaponselector>());

  if (!GameKeys::has(GameKeys::SettingChange.name))
    GameKeys::set(GameKeys::PlayerMoveSpeed, GameKeys::PlayerMoveSpeed.initial);
  // Comes after the default has been written, so a first start reads a valid speed.
  ApplyStoredMoveSpeed();
}

// The label reads the slider back after it has been set; in the other order it would show the
// slider's earlier value.
void playercontroller::ApplyStoredMoveSpeed() {
  readMoveSpeed();
  PlayerUi::setSliderValue(MovementSpeedBar, normalspeed);
  PlayerUi::show(MoveSpeedValue, SettingLabel::percent(PlayerUi::sliderValue(MovementSpeedBar, normalspeed)));
}

void playercontroller::readMoveSpeed() {
  float stored = GameKeys::get(GameKeys::PlayerMoveSpeed);
  // A NaN or infinite speed would pass through moveDirection into the controller's move.
  if (!std::isfinite(stored)) {
    Log::warning("playercontroller: stored move speed is not a number, using the default");
    stored = GameKeys::PlayerMoveSpeed.initial;
  }
  // Overwrites the runspeed set in the content as well.
  normalspeed = speed = runspeed = stored;
}

void playercontroller::start() {
  // Survival time counts from the start of this player; BEST_OTHER_ZOMBIES_STATS compares it with
  // the record.
  resetSurvivalClock();
  PlayerUi::tint(HealthBar, Color::green());
  // The flash starts hidden with the colour the content gives it; each hit shows it at that
  // strength and lets it fade (a flash made transparent here could never be seen).
  painFlashAlpha_ = PlayerUi::alpha(painflashtexture, 1.0f);
  PlayerUi::setActive(painflashtexture, false);
  cameranextposition = camerahighposition;
  PlayerUi::fill(HealthBar, maxhitpoints);
}

void playercontroller::onDestroy() {
  if (reference) destroy(reference->gameObject());
}

void playercontroller::MovementSpeedApply() {
  // The value goes through the store and back, so the check in readMoveSpeed covers it too.
  // SettingChange then tells the next awake to keep the stored speed instead of writing the
  // default.
  GameKeys::set(GameKeys::PlayerMoveSpeed, PlayerUi::sliderValue(MovementSpeedBar, normalspeed));
  readMoveSpeed();
  GameKeys::set(GameKeys::SettingChange, 1);
  PlayerUi::show(MoveSpeedValue, SettingLabel::percent(PlayerUi::sliderValue(MovementSpeedBar, normalspeed)));
}

// ---- the frame ----------------------------------------------------------------------------

void playercontroller::update() {
  // Without a controller the whole frame is skipped, the death check included.
  if (!controller) return;
  // Yaw alone is taken, so looking at the floor does not shorten the forward direction.
  const float yaw = mycamera ? mycamera->eulerAngles().y : transform()->eulerAngles().y;
  reference->setRotation(math::euler(0.0f, yaw, 0.0f));
  forward = reference->forward();
  // Forward turned a quarter about the vertical: (0, 0, 1) gives (1, 0, 0).
  right = Vec3(forward.z, 0.0f, -forward.x);
  const float h = PlayerInput::axisRaw("Horizontal");
  const float v = PlayerInput::axisRaw("Vertical");
  // Still the velocity of the previous move, seen in the body's own axes; the sounds, the choice
  // of speed and the animators work from it.
  localvelocity = transform()->inverseTransformDirection(controller->velocity());

  // A grounded player walks even with climbladder set, so reaching the ground ends the climb.
  if (climbladder && !controller->isGrounded() && canclimb) climb(v);
  else walk(h, v);

  if (hitpoints > 0.0f && hitpoints <= kRedHealth) PlayerUi::tint(HealthBar, Color::red());
  // Destruction waits for the end of the frame, so the steps below still run after a death.
  checkDeath();
  moveCamera();
  animate();
  controller->move(moveDirection * Time::deltaTime());
  // Grounding is read again after the move, so a landing is handled in the frame it happens.
  land(controller->isGrounded());
  showHealth();
  // The pick-up button's key for hands on a keyboard or a pad.
  if (pickupHand && pickupHand->activeInHierarchy() && PlayerInput::buttonDown("PickUp")) weaponPickUp();
}

void playercontroller::climb(float v) {
  if (inventory) inventory->hideweapons = true;
  // Held at zero on the ladder, so a fall from it is timed from where the player let go.
  airTime = 0.0f;
  crouching = false;
  if (myAudioSource) {
    if (glm::length(localvelocity) / speed >= 0.1f) {
      if (myAudioSource->currentClip() != climbloop.get()) myAudioSource->setClip(climbloop);
      if (!myAudioSource->isPlaying()) {
        myAudioSource->loop = true;
        myAudioSource->play();
      }
    } else {
      myAudioSource->stop();
    }
  }
  const Vec3 toLine = ladderposition - transform()->position();
  // A unit pull towards the ladder's line. Dropping it close by keeps the body from swinging
  // across the line, and a zero vector from being normalised into NaN.
  addVector = glm::length(toLine) > kLadderSnap ? glm::normalize(toLine) : Vec3(0.0f);
  if (rotatescript) {
    rotatescript->climbing = true;
    rotatescript->ladderforward = ladderforward;
  }
  // Climb and pull weigh the same: climbing straight up with a sideways pull moves the body at
  // about 1.41 times climbspeed.
  targetDirection = normalizedOrZero(climbdirection * v) + addVector;
  moveDirection = targetDirection * climbspeed;
}

void playercontroller::walk(float h, float v) {
  if (inventory) inventory->hideweapons = false;
  if (rotatescript) rotatescript->climbing = false;
  if (InGameProperties* hud = InGameProperties::Instance()) {
    if (h != 0.0f || v != 0.0f) hud->CrossHairZoomOut();
    else hud->CrossHairZoomIn();
  }
  targetDirection = normalizedOrZero(right * h + forward * v);
  targetVelocity = targetDirection;

  if (controller->isGrounded()) {
    airTime = 0.0f;
    if (PlayerInput::buttonDown("Crouch")) crouchToggle();
    applyStance();
    if (PlayerInput::button("Jump") && Time::time() > nextjump) jump();
    else {
      setAnimBool("jump", false);
    }
    movementLoop();
  } else {
    airTime += Time::deltaTime();
    moveDirection.y -= gravity * Time::deltaTime();
    // Pushed on in each airborne frame, so jumpinterval counts from the landing and not from the
    // take-off.
    nextjump = Time::time() + jumpinterval;
    if (myAudioSource) myAudioSource->pause();
  }

  // Any forward motion above 0.5 selects the run speed, which equals the walking speed once
  // the setting has been read. `running` stays false: it would take the rifles' run pose,
  // which forbids firing, whenever the player walks forward or holds "Fire2" to zoom.
  if ((PlayerInput::button("Fire2") && canrun && canrun2) || localvelocity.z > 0.5f) speed = runspeed;
  else if (crouching) speed = crouchspeed;
  else speed = normalspeed;
  running = false;

  // Ignoring input stops the horizontal motion alone; the vertical part stays, so the player still
  // falls.
  if (respondstoInput) {
    targetVelocity *= speed;
    moveDirection.x = targetVelocity.x;
    moveDirection.z = targetVelocity.z;
  } else {
    moveDirection.x = 0.0f;
    moveDirection.z = 0.0f;
  }
}

// The ray guards both directions: under a low ceiling the player can neither stand up nor crouch.
// This flips the flag only; applyStance resizes the capsule.
void playercontroller::crouchToggle() {
  // Triggers (ladders, pickups) are not head room obstacles.
  if (!Physics::raycast(transform()->position(), math::kUp, kHeadRoom, mask, false)) crouching = !crouching;
}

void playercontroller::applyStance() {
  const float height = crouching ? crouchHeight : normalHeight;
  if (controller->height != height) controller->setHeight(height);
  // A centre at half the height keeps the capsule's foot at the object's origin, so a change of
  // stance neither lifts nor sinks the player. A height of 2 puts it at 1.
  const Vec3 centre(0.0f, height * 0.5f, 0.0f);
  if (controller->center != centre) controller->setCenter(centre);
  canrun = canrun2 = canclimb = !crouching;
  cameranextposition = crouching ? cameralowposition : camerahighposition;
}

void playercontroller::jump() {
  nextjump = Time::time() + jumpinterval;
  // Used as an upward speed, not a height: 8 against a gravity of 20 rises about 8 × 8 / 40 = 1.6
  // units.
  moveDirection.y = jumpHeight;
  if (myAudioSource) myAudioSource->playOneShot(jumpclip);
  setAnimBool("jump", true);
  // applyStance has already run this frame and is skipped in the air, so the capsule grows back on
  // the next grounded frame.
  if (crouching) crouchToggle();
}

void playercontroller::movementLoop() {
  if (!myAudioSource) return;
  AudioSource& body = *myAudioSource;
  // Below a tenth of the current speed the player counts as standing: at speed 6, under 0.6 units
  // per second.
  if (glm::length(localvelocity) / speed >= 0.1f) {
    const AudioClip* clip = body.currentClip();
    if (speed == runspeed) {
      if (clip && (clip == walkloop.get() || clip == crouchloop.get())) body.setClip(runloop);
    } else if (speed == crouchspeed) {
      if (clip && (clip == walkloop.get() || clip == runloop.get())) body.setClip(crouchloop);
    } else if (clip != walkloop.get()) {
      body.setClip(walkloop);
    }
    if (!body.isPlaying()) {
      body.loop = true;
      body.play();
    }
  } else {
    body.pause();
  }
}

void playercontroller::checkDeath() {
  if (hitpoints > 0.0f) return;
  GameManager* level = GameManager::Instance();
  // The records are handled before GameFail and before the player object is given up.
  if (level) level->BEST_ZOMBIES_KILLS();
  PlayerUi::tint(HealthBar, Color::green());
  // Outside multiplayer the player is replaced by the Deadplayer clone. In a team match the object
  // stays and the match manager takes over.
  if (GameKeys::get(GameKeys::Mode) != PlayModes::MultiPlayer) {
    if (level) level->GameFail();
    destroy(gameObject());
    // The transform can still be read here, because destroy has only marked the object.
    if (Deadplayer) instantiate(Deadplayer.get(), transform()->position(), transform()->rotation());
    Log::info("PlayerDead");
  } else if (TeamDeathManager* match = TeamDeathManager::Instance()) {
    match->PlayerDead();
  }
}

void playercontroller::moveCamera() {
  Camera* main = Camera::main();
  if (!main) return;
  Transform* cam = main->transform();
  cameranewposition = cam->localPosition();
  // Closes a share of the remaining distance each frame, 8% at 0.02 s. The clamp stops a frame
  // longer than 0.25 s from overshooting the stance height.
  cameranewpositionY = math::lerp(cameranewposition.y, cameranextposition, math::clamp01(4.0f * Time::deltaTime()));
  cameranewposition.y = cameranewpositionY;
  cam->setLocalPosition(cameranewposition);
}

void playercontroller::animate() {
  const bool grounded = controller->isGrounded();
  const float moving = glm::length(localvelocity);
  for (Animator* a : {weaponanimator.get(), headanimator.get()}) {
    // An animator without a controller has no parameters to set.
    if (!a || !a->controller) continue;
    a->setBool("grounded", grounded);
    a->setFloat("speed", moving, dampTime, 0.1f);
  }
}

void playercontroller::setAnimBool(const char* name, bool value) {
  for (Animator* a : {weaponanimator.get(), headanimator.get()})
    if (a && a->controller) a->setBool(name, value);
}

float playercontroller::fallDamage(float air, float threshold, float factor) {
  // Once past the threshold, the whole air time counts and not just the excess: with threshold 1
  // and factor 10, 1.5 s costs 30 points and 1 s costs nothing.
  return air > threshold ? air * factor * 2.0f : 0.0f;
}

void playercontroller::land(bool grounded) {
  // Plays whenever the body leaves the ground, by walking off an edge as well as by jumping.
  if (prevGrounded && !grounded && myAudioSource2) myAudioSource2->playOneShot(jumpclip);
  if (!prevGrounded && grounded) {
    // airTime still holds the full fall here, since walk clears it on the next grounded frame.
    if (const float harm = fallDamage(airTime, falltreshold, falldamage); harm > 0.0f) Damage(harm);
    if (myAudioSource2 && !(myAudioSource && myAudioSource->isPlaying()) && Time::time() > nextcheck) {
      myAudioSource2->volume = sfxOn() ? 1.0f : 0.0f;
      myAudioSource2->playOneShot(landclip);
    }
    // Moved on by silent landings too, so a run of quick hops makes one sound until a gap of 0.8 s
    // has passed.
    nextcheck = Time::time() + kLandSoundGap;
  }
  prevGrounded = grounded;
}

void playercontroller::showHealth() {
  PlayerUi::show(healthtext, decimalText(hitpoints));
  // Guards the division. The bar shows whole points: 49.6 of 100 fills it to 0.5.
  if (maxhitpoints != 0.0f)
    PlayerUi::fill(HealthBar, static_cast<float>(math::roundToInt(hitpoints)) / maxhitpoints);
}

// ---- harm ---------------------------------------------------------------------------------

void playercontroller::Damage(float damage) {
  // A NaN would turn hitpoints into NaN, which fails the "greater than 0" test in checkDeath and
  // so counts as death.
  if (!std::isfinite(damage)) return;
  camerarotate* pitch = recoilCamera ? recoilCamera->gameObject()->getComponent<camerarotate>() : nullptr;
  if (InGameProperties* hud = InGameProperties::Instance()) hud->IndicatorArrow(lastBulletSource());
  flashPain(damage);
  // dorecoil multiplies by frame time and 20, so a hit of 30 in a 0.02 s frame tilts the view by 4
  // degrees.
  if (pitch) pitch->sendMessage("dorecoil", damage / 3.0f);
  // Called before the subtraction, so the hit that kills can still be heard while hits on a player
  // already below zero stay silent.
  painSound();
  hitpoints -= damage;
}

void playercontroller::flashPain(float damage) {
  if (damage <= 0.0f) return;
  // With 100 maximum points a full flash takes 5: a hit of 2 adds 0.4, and one of 0.5 is raised to
  // 0.2. The lower limit of 1 keeps the divisor above zero.
  const float fullAt = std::max(kPainFlashFullAt * maxhitpoints, 1.0f);
  painFlashStrength_ = std::min(1.0f, painFlashStrength_ + std::max(kPainFlashLeast, damage / fullAt));
  // A fade stopped with the player's routines (a respawn) ticks no more: start a new one.
  if (Time::frameCount() - painFlashTick_ > 1) startRoutine(painFlash());
}

// One fade at a time: hits that land during it only strengthen it again.
Routine playercontroller::painFlash() {
  // Marked before the first wait, so a second hit in this frame finds a fade under way and starts
  // no other.
  painFlashTick_ = Time::frameCount();
  co_await nextFrame();
  PlayerUi::setActive(painflashtexture, true);
  while (painFlashStrength_ > 0.0f) {
    // Strength scales the content's own alpha: 0.6 at half strength shows 0.3.
    PlayerUi::setAlpha(painflashtexture, painFlashAlpha_ * painFlashStrength_);
    painFlashTick_ = Time::frameCount();
    co_await nextFrame();
    // Fades at a constant rate, so a strength of 0.4 is gone in 0.2 s.
    painFlashStrength_ = std::max(0.0f, painFlashStrength_ - Time::deltaTime() / kPainFlashSeconds);
  }
  PlayerUi::setActive(painflashtexture, false);
  // Any frame count from 0 up is more than 1 away from this, so a later hit starts a new fade even
  // within the same frame.
  painFlashTick_ = -2;
}

void playercontroller::painSound() {
  // The pick leaves out element 0, the sound played last; with fewer than two there is none.
  if (hurtsounds.size() < 2 || !myAudioSource2) return;
  if ((myAudioSource && myAudioSource->isPlaying()) || hitpoints < 0.0f) return;
  const int n = Random::range(1, static_cast<int>(hurtsounds.size()));
  AudioSource& voice = *myAudioSource2;
  voice.setClip(hurtsounds[n]);
  voice.pitch = 0.9f + 0.1f * Random::value();
  voice.volume = sfxOn() ? kPainVolume : 0.0f;
  voice.play();
  // Moves the sound just played out of the next draw: from A, B, C, playing C leaves C, B, A, and
  // the next is B or A.
  std::swap(hurtsounds[n], hurtsounds[0]);
}

// ---- pickups ------------------------------------------------------------------------------

void playercontroller::onControllerColliderHit(const ControllerColliderHit& hit) { collectPickup(hit.gameObject); }

// The shipped pickups are triggers the capsule walks into rather than boxes it bumps against.
void playercontroller::onTriggerEnter(Collider* other) {
  if (other) collectPickup(other->gameObject());
}

bool playercontroller::collectPickup(GameObject* item) {
  // One touch per pickup: a pickup hit again before its removal gives nothing more.
  if (!item || item->destroyPending()) return false;
  if (item->compareTag("Health")) {
    if (InGameProperties* hud = InGameProperties::Instance()) hud->CollectItem();
    // Healing stops at the maximum: 90 of 100 becomes 100, and the pickup is used up even at full
    // health.
    hitpoints = std::min(hitpoints + kHealthPickup, maxhitpoints);
    Log::info("Current Health " + decimalText(hitpoints));
  } else if (item->compareTag("Gernade")) {
    if (InGameProperties* hud = InGameProperties::Instance()) hud->CollectItem();
    if (weaponselector* weapons = weaponselector::Instance()) weapons->grenade += 1;
    Log::info("Grenade Pickup");
  } else {
    // Other objects the body touches, such as floors and walls, leave here and must not reach the
    // destroy below.
    return false;
  }
  // Marks the item as pending, which is what the test at the top relies on.
  destroy(item);
  return true;
}

void playercontroller::onTriggerStay(Collider* other) {
  if (!other || !other->compareTag("PickUpWeapon")) return;
  InGameProperties* hud = InGameProperties::Instance();
  if (hud && hud->isReloadTime) return;
  TriggerWeapon* offer = other->getComponentInParent<TriggerWeapon>();
  if (!offer) return;
  // Where offers overlap, the one reported last replaces the others and is the one weaponPickUp
  // takes.
  pickupWeapon.reset(other->gameObject());
  pickupWeapon_index = offer->weaponNumber;
  PlayerUi::setActive(pickupHand, true);
  // The earliest pending hide stands for all: the pickup is gone by then anyway.
  if (!isInvoking("pickUpHandOff")) invoke("pickUpHandOff", offer->DestoryTime);
}

void playercontroller::onTriggerExit(Collider* other) {
  if (other && other->compareTag("PickUpWeapon")) PlayerUi::setActive(pickupHand, false);
}

void playercontroller::pickUpHandOff() { PlayerUi::setActive(pickupHand, false); }

void playercontroller::weaponPickUp() {
  // Prefers the selector on this object and falls back to the shared instance.
  if (weaponselector* weapons = inventory ? inventory.get() : weaponselector::Instance())
    weapons->SwitchWeapon(pickupWeapon_index);
  if (pickupWeapon) destroy(pickupWeapon.get());
  PlayerUi::setActive(pickupHand, false);
}

// ---- zombie-mode records ------------------------------------------------------------------

void playercontroller::BEST_OTHER_ZOMBIES_STATS() {
  // Time and wave are compared separately, so the two records may come from different runs.
  if (GameKeys::get(GameKeys::Mode) != PlayModes::Zombie) return;
  Log::info("update stats ");
  const float timeGone = survivalSeconds();
  const int wave = currentZombieWave();
  // The record holds whole seconds: 75.8 is stored as 75.
  if (timeGone > static_cast<float>(GameKeys::get(GameKeys::TotalTimeTaken)))
    GameKeys::set(GameKeys::TotalTimeTaken, static_cast<int>(timeGone));
  if (GameKeys::get(GameKeys::TotalWavesCompleted) < wave) GameKeys::set(GameKeys::TotalWavesCompleted, wave);
  Log::info(std::to_string(wave) + "  " + decimalText(timeGone));
}

GF_REGISTER_COMPONENT(playercontroller, "playercontroller");
