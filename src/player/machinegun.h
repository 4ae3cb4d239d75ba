#pragma once
#include <string>

#include "player/Rifle.h"

/// An automatic gun in one of the player's weapon slots: poses, aiming, cartridges in view,
/// fire while the trigger is held (one shot per fire clip), recoil, shells, reloads from a
/// reserve, and the grenade and melee hand-offs. It keeps its state across weapon switches.
class machinegun : public Rifle {
 public:
  engine::AssetRef<engine::AudioClip> reload2Sound;
  /// The cartridges seen in the magazine model, first to eighth.
  engine::Ref<engine::Transform> bullet1, bullet2, bullet3, bullet4, bullet5, bullet6, bullet7, bullet8;
  /// The fire clip's length sets the rate of fire.
  float fireAnimSpeed = 1.1f;
  std::string reload2Anim;
  std::string hideAnim;

  static void reflect(engine::TypeBuilder<machinegun>& t);

  void start() override;
  void update() override;
  void onDisable() override;

 private:
  bool busy() const override { return clipPlaying(); }
  void startup();
  /// Turns the crosshair to the enemy colour while the aim rests on a soldier, and back.
  void trackAimOnEnemy();
  void updatePose(float step);
  void showCartridges();
  void shoot();
  /// Seconds from shot to shot: the fire clip at its speed.
  float shotInterval() const;
  bool shotDue() const;
  void scheduleNextShot();
  void reload();
  engine::Routine reloadRoutine(float length);
  bool clipPlaying() const;
  engine::Transform* cartridge(int index) const;

  engine::Ref<engine::Transform> nextbullet;
  bool aimOnEnemy_ = false;
  /// How far the aim ray reaches the enemy under it.
  float aimDistance_ = 0.0f;
  /// Game-clock time the next shot is due.
  float nextShotAt_ = 0.0f;
};
