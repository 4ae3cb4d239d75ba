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

/// An automatic gun in one of the player's weapon slots: poses, aiming, cartridges in view,
/// fire while the trigger is held (one shot per fire clip), recoil, shells, reloads from a
/// reserve, and the grenade and melee hand-offs. It keeps its state across weapon switches.
class machinegun : public engine::Component {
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
  engine::AssetRef<engine::AudioClip> reload2Sound;
  /// The cartridges seen in the magazine model, first to eighth.
  engine::Ref<engine::Transform> bullet1, bullet2, bullet3, bullet4, bullet5, bullet6, bullet7, bullet8;
  int projectilecount = 1;
  float spreadNormal = 0.08f;
  float spreadAim = 0.02f;
  float force = 500.0f;
  float damage = 50.0f;
  float range = 100.0f;
  float recoil = 5.0f;
  /// Clip names on the gun's clip player; the fire clip's length sets the rate of fire.
  std::string fireAnim;
  float fireAnimSpeed = 1.1f;
  std::string reload2Anim;
  std::string reloadAnim;
  std::string readyAnim;
  std::string hideAnim;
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

  static void reflect(engine::TypeBuilder<machinegun>& t);

  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  void startup();
  /// Writes this gun's range, force, damage, pellets and spread into the shared firer.
  void applyFirerNumbers();
  /// Turns the crosshair to the enemy colour while the aim rests on a soldier, and back.
  void trackAimOnEnemy();
  void updateFieldsOfView();
  void handOffRequests();
  void updatePose(float step);
  void showCartridges();
  void shoot();
  void reload();
  engine::Routine reloadRoutine(float length);
  engine::Routine muzzleFlash();
  engine::Routine ejectShell(float delay);
  engine::Routine throwHandOff();
  engine::Routine meleeHandOff();
  bool clipPlaying() const;
  void playOn(engine::AudioSource* source, const engine::AssetRef<engine::AudioClip>& sound) const;
  engine::Transform* cartridge(int index) const;
  void showAim(bool show) const;

  engine::Ref<engine::Transform> nextbullet;
  float inaccuracy = 0.02f;
  float nextField = 65.0f;
  float weaponnextfield = 32.0f;
  engine::Vec3 wantedrotation{0.0f};
  bool canaim = true;
  bool canfire = true;
  bool canreload = true;
  bool retract = false;
  bool isreloading = false;
  bool aimOnEnemy_ = false;
  engine::Ref<raycastfire> weaponfirer;
  engine::Ref<playercontroller> playercontrol;
  engine::Ref<weaponselector> inventory;
  engine::Ref<camerarotate> cameracontroller;
  engine::Ref<engine::ClipPlayer> myanimation;
};
