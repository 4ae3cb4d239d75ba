#pragma once
#include <string>

#include "platform/physics/Collision.h"
#include "player/Rifle.h"

namespace engine {
class Outline;
class Slider;
}  // namespace engine

/// The bolt-action rifle (slot 7, the rifle of the sniper levels): a scope zoomed by a slider,
/// single shots each followed by a bolt cycle, a bolt cycle at the end of every reload, no view
/// kick while scoped, and an optional auto-shoot on a soldier's hit box under the barrel, whose
/// soldier it outlines.
class sniper : public Rifle {
 public:
  /// The bolt cycle, after a shot and at the end of a reload; `readySound` is the bolt's sound.
  std::string ejectshellAnim;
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

  sniper() { speed = 0.0f; }

  static void reflect(engine::TypeBuilder<sniper>& t);
  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;

  /// Scoped this frame.
  bool zoomed() const { return isZoom; }
  bool reloading() const { return isreloading; }
  /// A shot or bolt cycle is under way.
  bool cycling() const;

 private:
  bool busy() const override { return cycling(); }
  bool scoped() const override { return isZoom; }
  /// Zoom steps asked for this frame: wheel notches and shoulder presses, in positive.
  static int zoomSteps();
  /// Moves the zoom slider by `steps`; in sniper mode from the unzoomed view too.
  void stepZoom(engine::Slider* slider, int steps, bool held, bool slid);
  /// Slows both look controllers (normal and aim sensitivity) while scoped, back after.
  void slowLook(bool scoped);
  void startup();
  void setupSliders();
  void autoShootAndHighlight();
  void highlight(engine::Outline* outline);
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
  float clipLength(const std::string& clip) const;

  float maxrecoil = 5.0f;
  bool isZoom = false;
  float autoShootDistance = 1e4f;
  engine::RaycastHit hit;
  engine::Ref<engine::Outline> enemy;
  float step = 0.0f;
  bool sniperMode_ = false;
  /// The look sensitivities from before the scope: yaw normal, yaw aim, pitch normal, pitch aim.
  float lookBefore_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  bool lookSlowed_ = false;
  bool shooting_ = false;
};
