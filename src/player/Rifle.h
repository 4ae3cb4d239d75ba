#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class Camera;
class ClipPlayer;
}  // namespace engine
class raycastfire;
class playercontroller;
class weaponselector;
class camerarotate;

/// What the two rifles (the automatic `machinegun` and the bolt-action `sniper`) share: the
/// content fields of a gun with poses, a magazine, a reserve and shells, the links to the
/// player's firer, controller and inventory, and the grenade and melee hand-offs.
class Rifle : public engine::Component {
 public:
  engine::Vec3 normalposition{0.0f};
  engine::Vec3 aimposition{0.0f};
  engine::Vec3 retractPos{0.0f};
  float aimFOV = 45.0f;
  float normalFOV = 65.0f;
  float weaponnormalFOV = 32.0f;
  float weaponaimFOV = 20.0f;
  /// Pose movement, units per second.
  float speed = 1.0f;
  engine::Ref<engine::AudioSource> myAudioSource;
  engine::Ref<engine::AudioSource> fireAudioSource;
  engine::AssetRef<engine::AudioClip> emptySound;
  engine::AssetRef<engine::AudioClip> fireSound;
  engine::AssetRef<engine::AudioClip> readySound;
  engine::AssetRef<engine::AudioClip> reloadSound;
  int projectilecount = 1;
  /// Spread of the next shot: `spreadAim` while aimed, `spreadNormal` otherwise.
  float inaccuracy = 0.02f;
  float spreadNormal = 0.08f;
  float spreadAim = 0.02f;
  float force = 500.0f;
  float damage = 50.0f;
  float range = 100.0f;
  float recoil = 5.0f;
  /// Clip names on the gun's clip player.
  std::string fireAnim;
  std::string reloadAnim;
  std::string readyAnim;
  engine::Ref<engine::GameObject> shell;
  engine::Ref<engine::Transform> shellPos;
  float shellejectdelay = 0.0f;
  int ammo = 200;
  /// Rounds in the magazine; its value at the first frame is the magazine size.
  int currentammo = 20;
  int clipSize = 20;
  engine::Ref<engine::Transform> muzzle;
  engine::Ref<engine::Transform> muzzlesmoke;
  engine::Ref<engine::Camera> weaponcamera;
  engine::Ref<engine::Transform> recoilCamera;
  float runXrotation = 20.0f;
  float runYrotation = 0.0f;
  engine::Vec3 runposition{0.0f};
  engine::Ref<engine::Transform> grenadethrower;
  engine::Ref<engine::Transform> meleeweapon;
  engine::Ref<engine::Transform> rayfirer;
  engine::Ref<engine::Transform> player;

  /// The shared fields, except `inaccuracy` (content sets it on the bolt rifle only).
  static void reflect(engine::TypeBuilder<Rifle>& t);
  void awake() override;
  void onEnable() override;

 protected:
  /// A shot, reload or bolt is under way: no hand-off starts meanwhile.
  virtual bool busy() const = 0;
  void findInventory();
  /// Writes this gun's range, force, damage, pellets and spread into the shared firer.
  void applyFirerNumbers();
  void updateFieldsOfView();
  void handOffRequests();
  /// Retracted or running: moves towards that pose and returns true; otherwise false, leaving
  /// the aim pose to the gun.
  bool retractedOrRunning(float step, float retractStep);
  /// Turns the gun towards `wantedrotation`.
  void turnTowardsWanted(float step);
  /// Moves rounds from the reserve into the magazine; rounds still in it go with the old one.
  void refill();
  engine::Routine throwHandOff();
  engine::Routine meleeHandOff();
  /// A weapon switch stopped the reload routine: the player may climb and aim again. True when
  /// a reload was cut short.
  bool endReloadOnSwitch();
  /// A weapon switch stopped a hand-off: ready again, the thrower and swing hidden.
  void endHandOffOnSwitch();
  void showAim(bool show) const;
  /// The HUD's aiming dot, for guns aimed down their sights.
  void showAimDot(bool show) const;

  float nextField = 65.0f;
  float weaponnextfield = 32.0f;
  engine::Vec3 wantedrotation{0.0f};
  bool canaim = true;
  bool canfire = true;
  bool canreload = true;
  bool retract = false;
  bool isreloading = false;
  engine::Ref<raycastfire> weaponfirer;
  engine::Ref<playercontroller> playercontrol;
  engine::Ref<weaponselector> inventory;
  engine::Ref<camerarotate> cameracontroller;
  engine::Ref<engine::ClipPlayer> myanimation;
};
