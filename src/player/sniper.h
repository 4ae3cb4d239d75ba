#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/physics/Collision.h"

namespace engine {
class AudioSource;
class Camera;
class ClipPlayer;
class Outline;
class Slider;
}  // namespace engine
class raycastfire;
class playercontroller;
class weaponselector;
class camerarotate;

/// The bolt-action rifle (slot 7, the rifle of the sniper levels): a scope zoomed by a slider,
/// single shots each followed by a bolt cycle, a bolt cycle at the end of every reload, no view
/// kick while scoped, and an optional auto-shoot on a soldier's hit box under the barrel, whose
/// soldier it outlines.
class sniper : public engine::Component {
 public:
  engine::Vec3 normalposition{0.0f};
  engine::Vec3 aimposition{0.0f};
  engine::Vec3 retractPos{0.0f};
  float aimFOV = 45.0f;
  float normalFOV = 65.0f;
  float weaponnormalFOV = 32.0f;
  float weaponaimFOV = 20.0f;
  /// Pose movement, units per second.
  float speed = 0.0f;
  engine::Ref<engine::AudioSource> myAudioSource;
  engine::Ref<engine::AudioSource> fireAudioSource;
  engine::AssetRef<engine::AudioClip> emptySound;
  engine::AssetRef<engine::AudioClip> fireSound;
  /// Also the bolt's sound.
  engine::AssetRef<engine::AudioClip> readySound;
  engine::AssetRef<engine::AudioClip> reloadSound;
  int projectilecount = 1;
  float inaccuracy = 0.02f;
  float spreadNormal = 0.08f;
  float spreadAim = 0.02f;
  float force = 500.0f;
  float damage = 50.0f;
  float range = 100.0f;
  float recoil = 5.0f;
  /// Clip names on the rifle's clip player.
  std::string fireAnim;
  std::string reloadAnim;
  std::string readyAnim;
  /// The bolt cycle, after a shot and at the end of a reload.
  std::string ejectshellAnim;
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
  /// Magazine model, hidden in the first half of a reload.
  engine::Ref<engine::Transform> clipShell;
  /// The scope seen from outside (hidden while zoomed) and its lens (shown only while zoomed).
  engine::Ref<engine::GameObject> scopeOriginal;
  engine::Ref<engine::GameObject> scopeQuad;
  /// Zoom slider of the sniper levels and of the other modes; the value is the zoomed view angle.
  engine::Ref<engine::Slider> aimSlider;
  engine::Ref<engine::Slider> normelSlider;
  /// Full-screen scope overlay.
  engine::Ref<engine::GameObject> zoomImage;
  engine::Ref<engine::GameObject> arms;

  static void reflect(engine::TypeBuilder<sniper>& t);
  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

  /// Scoped this frame.
  bool zoomed() const { return isZoom; }
  bool reloading() const { return isreloading; }
  /// A shot or bolt cycle is under way.
  bool cycling() const;

 private:
  void startup();
  void setupSliders();
  void applyFirerNumbers();
  void autoShootAndHighlight();
  void highlight(engine::Outline* outline);
  void updateFieldsOfView();
  void handOffRequests();
  void updatePose(float step);
  void scope(float step);
  void showScoped(bool on);
  void setLookSensitivity(float sens);
  void emptyMagazine();
  void fire();
  void reload();
  engine::Routine shot();
  void fireRound();
  engine::Routine reloadRoutine(float length);
  engine::Routine hideMagazine(float seconds);
  engine::Routine muzzleFlash();
  engine::Routine ejectShell(float delay);
  engine::Routine throwHandOff();
  engine::Routine meleeHandOff();
  float clipLength(const std::string& clip) const;
  void showAim(bool show) const;

  float maxrecoil = 5.0f;
  bool isZoom = false;
  float autoShootDistance = 1e4f;
  engine::RaycastHit hit;
  engine::Ref<engine::Outline> enemy;
  float step = 0.0f;
  float nextField = 65.0f;
  float weaponnextfield = 32.0f;
  engine::Vec3 wantedrotation{0.0f};
  bool canaim = true;
  bool canfire = true;
  bool canreload = true;
  bool retract = false;
  bool isreloading = false;
  bool sniperMode_ = false;
  bool shooting_ = false;
  engine::Ref<raycastfire> weaponfirer;
  engine::Ref<playercontroller> playercontrol;
  engine::Ref<weaponselector> inventory;
  engine::Ref<camerarotate> cameracontroller;
  engine::Ref<engine::ClipPlayer> myanimation;
};
