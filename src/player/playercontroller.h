#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "player/PlayerUi.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
}  // namespace engine
class playerrotate;
class weaponselector;

/// The player's first-person body: movement with the character capsule, crouching, jumping,
/// ladders, falls, movement sounds and animation, hit points and death, pickups, and the
/// movement-speed setting. All harm to the player goes through Damage.
class playercontroller : public engine::Component {
 public:
  /// When false, horizontal movement is zero (falling and climbing still work).
  bool respondstoInput = true;
  /// The look camera; its yaw is the movement frame.
  engine::Ref<engine::Transform> mycamera;
  /// Vertical speed set at a jump, units per second.
  float jumpHeight = 2.0f;
  /// Seconds between jumps, counted from the jump and from every airborne frame.
  float jumpinterval = 1.5f;
  float maxhitpoints = 1000.0f;
  /// Current health; may go below 0.
  float hitpoints = 1000.0f;
  UiTextRef healthtext;
  /// Health bar: green, red at 10 hit points or fewer.
  UiImageRef HealthBar;
  /// Pain sounds; element 0 is the one last played.
  std::vector<engine::AssetRef<engine::AudioClip>> hurtsounds;
  /// Full-screen pain flash.
  UiImageRef painflashtexture;
  /// The camera object carrying the pitch look.
  engine::Ref<engine::Transform> recoilCamera;
  float gravity = 20.0f;
  /// Horizontal speed chosen in the last frame.
  float speed = 5.0f;
  float normalspeed = 5.0f;
  UiSliderRef MovementSpeedBar;
  UiTextRef MoveSpeedValue;
  float runspeed = 8.0f;
  float crouchspeed = 1.0f;
  float crouchHeight = 1.0f;
  float normalHeight = 2.0f;
  float camerahighposition = 1.75f;
  float cameralowposition = 0.9f;
  /// Damping time of the animation "speed" parameter.
  float dampTime = 2.0f;
  /// Capsule velocity in the player's local frame.
  engine::Vec3 localvelocity{0.0f};
  // The climb fields, written by Ladder.
  bool climbladder = false;
  engine::Quat ladderRotation{1, 0, 0, 0};
  engine::Vec3 ladderposition{0.0f};
  engine::Vec3 ladderforward{0.0f};
  engine::Vec3 climbdirection{0.0f};
  float climbspeed = 2.0f;
  /// Climbing allowed (false while crouched or reloading).
  bool canclimb = true;
  /// Read by the rifles for their run pose; the body never sets it (see update).
  bool running = false;
  bool canrun = true;
  bool canrun2 = true;
  /// Body source: movement loops and the jump sound.
  engine::Ref<engine::AudioSource> myAudioSource;
  /// Second source: land, leave-ground and pain sounds.
  engine::Ref<engine::AudioSource> myAudioSource2;
  engine::AssetRef<engine::AudioClip> walkloop;
  engine::AssetRef<engine::AudioClip> runloop;
  engine::AssetRef<engine::AudioClip> crouchloop;
  engine::AssetRef<engine::AudioClip> climbloop;
  engine::AssetRef<engine::AudioClip> jumpclip;
  engine::AssetRef<engine::AudioClip> landclip;
  /// Fall-damage factor; 0 means falls never hurt.
  float falldamage = 0.0f;
  /// Seconds of air time above which a landing hurts.
  float falltreshold = 2.0f;
  /// Body left behind at death.
  engine::Ref<engine::GameObject> Deadplayer;
  engine::Ref<engine::Transform> weaponroot;
  engine::Ref<engine::Transform> head;
  /// Layers that block standing up.
  int mask = ~0;
  /// The pick-up-weapon button.
  engine::Ref<engine::GameObject> pickupHand;

  /// The damage intake: pain flash, view kick ("dorecoil" of damage / 3), pain sound, hit points.
  void Damage(float damage);
  /// Stores the movement-speed slider value and applies it.
  void MovementSpeedApply();
  /// Equips the weapon of the pickup in reach (the pick-up button).
  void weaponPickUp();
  /// Hides the pick-up button.
  void pickUpHandOff();
  /// Zombie mode's best survival time and wave, kept when the player dies.
  static void BEST_OTHER_ZOMBIES_STATS();
  /// Damage of a landing after `airTime` seconds in the air: none up to `threshold`.
  static float fallDamage(float airTime, float threshold, float factor);

  bool isCrouching() const { return crouching; }
  float airborneTime() const { return airTime; }

  static void reflect(engine::TypeBuilder<playercontroller>& t);
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void onControllerColliderHit(const engine::ControllerColliderHit& hit) override;
  void onTriggerEnter(engine::Collider* other) override;
  void onTriggerStay(engine::Collider* other) override;
  void onTriggerExit(engine::Collider* other) override;
  /// Takes "PlayerMove_Speed" as the walk and run speed and shows it on the slider and label.
  void ApplyStoredMoveSpeed();

 private:
  void readMoveSpeed();
  void climb(float v);
  void walk(float h, float v);
  void crouchToggle();
  void applyStance();
  void jump();
  void movementLoop();
  void checkDeath();
  void moveCamera();
  void animate();
  void land(bool grounded);
  void showHealth();
  void painSound();
  void flashPain(float damage);
  engine::Routine painFlash();
  void setAnimBool(const char* name, bool value);

  /// Health or grenades from a touched pickup; false for anything else.
  bool collectPickup(engine::GameObject* item);

  engine::Ref<engine::Transform> reference;
  float painFlashAlpha_ = 1.0f;
  float painFlashStrength_ = 0.0f;
  int64_t painFlashTick_ = -2;  // frame of the fade's last step
  float nextjump = 1.2f;
  bool crouching = false;
  float cameranewpositionY = 0.0f;
  engine::Vec3 cameranewposition{0.0f};
  float cameranextposition = 0.0f;
  engine::Vec3 forward{0, 0, 1};
  engine::Vec3 right{0.0f};
  engine::Vec3 moveDirection{0.0f};
  engine::Vec3 addVector{0.0f};
  engine::Vec3 targetDirection{0.0f};
  engine::Vec3 targetVelocity{0.0f};
  float airTime = 0.0f;
  bool prevGrounded = false;
  engine::Ref<engine::Animator> weaponanimator;
  engine::Ref<engine::Animator> headanimator;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<playerrotate> rotatescript;
  engine::Ref<weaponselector> inventory;
  float nextcheck = 0.0f;
  int pickupWeapon_index = 0;
  engine::Ref<engine::GameObject> pickupWeapon;
};
