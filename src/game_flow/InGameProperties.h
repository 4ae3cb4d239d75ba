#pragma once
#include <string>
#include <vector>

#include "game_flow/RunResult.h"
#include "game_flow/UiText.h"
#include "platform/anim/AnimGraph.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Assets.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"

class playercontroller;

/// The HUD controller of a level scene: crosshair and hit marker, shot and kill counters,
/// damage arrow and zombie hand sign, pause-panel toggles, the reload flag and the end-panel
/// rewards with the advertised double reward. It also pays the level reward.
class InGameProperties : public engine::Component {
 public:
  static engine::Ref<InGameProperties> localInstance;
  /// The scene's single HUD, looked up on every read.
  static InGameProperties* Instance();

  /// Damage-direction arrow, turned about the screen normal.
  engine::Ref<engine::Transform> indicator;
  /// Overlay shown while a zombie's blow lands.
  engine::Ref<engine::Transform> indicatorForZombies;
  /// Hand-sign image copied for every zombie blow.
  engine::Ref<engine::Transform> ZombieHandSign;
  /// Zombie kill flash.
  engine::Ref<engine::GameObject> zombiekillIndicator;
  /// The last attacker; the arrow keeps pointing at it for the rest of the run.
  engine::Ref<engine::Transform> otherTransform;
  /// The player, whose facing the arrow is measured from.
  engine::Ref<engine::Transform> player;
  /// Point the arrow along the attacker's facing instead of from its position.
  bool useDirection = false;
  /// Last arrow angle, degrees.
  float angle = 0.0f;
  engine::Color normelColor = engine::Color::white();
  engine::Color enemyPointColor = engine::Color::red();
  std::vector<UiImageRef> crossHair;
  /// Plays "ZoomIn" and "ZoomOut" on the crosshair parts.
  engine::Ref<engine::ClipPlayer> crossHairAnimation;
  engine::Ref<engine::GameObject> hitMarker;
  /// A centred dot shown while aiming down a rifle's sights, where the shots go.
  engine::Ref<engine::GameObject> aimDot;
  /// Head-shot counter on the HUD and on the end panel.
  std::vector<UiTextRef> headShot;
  std::vector<UiTextRef> bodyShot;
  /// Level reward on the end panel.
  UiTextRef levelRewardText;
  /// Doubled reward on the end panel.
  UiTextRef doubleRewardText;
  engine::Ref<engine::Button> doubleRewardedBtn;
  /// The defeat panel's reward and what its double reward adds (optional).
  UiTextRef defeatRewardText;
  UiTextRef defeatDoubleRewardText;
  /// A double reward was asked for.
  bool isDoubleReward = false;
  /// Kills of this run.
  UiTextRef currentKill;
  /// Body-shot counting on; the firer clears it for head hits.
  bool isbodyShot = true;
  /// Auto-shoot toggle images and buttons.
  std::vector<engine::Ref<engine::GameObject>> autoShootOn;
  std::vector<engine::Ref<engine::GameObject>> autoShootOff;
  engine::Ref<engine::GameObject> soundOn;
  engine::Ref<engine::GameObject> soundOff;
  engine::Ref<engine::GameObject> musicOn;
  engine::Ref<engine::GameObject> musicOff;
  engine::Ref<engine::GameObject> vibrationOn;
  engine::Ref<engine::GameObject> vibrationOff;
  /// The vibration toggle group (optional), shown in zombie mode only.
  engine::Ref<engine::GameObject> vibration;
  /// A weapon is reloading.
  bool isReloadTime = false;
  engine::Ref<playercontroller> playerController;
  engine::Ref<engine::GameObject> zombieControls;
  engine::Ref<engine::GameObject> touchScreen;
  /// Parent of the hand-sign copies.
  engine::Ref<engine::Transform> canvas;
  /// The death controller a dying zombie switches to.
  engine::AssetRef<engine::AnimGraph> AnimatorController;
  int totalHeadShot = 0;
  int totalBodyShot = 0;
  /// Kills of this run.
  int bodyShotIndex = 0;

  /// Counts a head hit and awards the campaign head-shot star when the target is met.
  void HeadShotEvent();
  /// Counts a kill (and a body shot while `isbodyShot`), with the body-shot star and sound.
  void BodyShotEvent();
  /// Zombie mode: flashes the kill indicator for 1 s.
  engine::Routine KillIndicatorOn();
  /// Points the damage arrow at `attacker` (outside zombie mode it shows for 2 s).
  void IndicatorArrow(engine::Transform* attacker);
  /// The damage arrow's visible span: one frame, then 2 s shown (nothing in zombie mode).
  engine::Routine IndicatorArrowRoutine();
  /// A hand-sign copy and the zombie overlay for 0.5 s.
  engine::Routine EnemyAttackIndicator();
  /// Signed angle in degrees, in [-180, 180], from the player's flattened facing to the
  /// reversed incoming direction; positive when the attacker is to the right. The first
  /// argument is unused: the field `player` is measured.
  float GetHitAngle(engine::Transform* unusedPlayer, const engine::Vec3& incomingDir) const;

  /// Aim on an enemy: the crosshair takes the enemy colour.
  void CrossAssistColor();
  /// Aim off enemies: the crosshair takes the normal colour.
  void CrossAimColor();
  /// A player shot landed on an enemy: the hit marker shows for a fifth of a second.
  void HitMarkerShow();
  engine::Routine HitMarkerFlash();
  void CrosshairEnable();
  void CrosshairDisable();
  /// Shows or hides the aiming dot.
  void AimDotShow(bool shown);
  void CrossHairZoomIn();
  void CrossHairZoomOut();
  void ReloadStart();
  void ReloadEnd();
  /// Pickup sound, or a silenced pickup source while sound effects are off.
  void CollectItem();

  // Pause-panel toggles: each stores its key and swaps its two images.
  void AutoShoot_On();
  void AutoShoot_Off();
  void SfxVolumeOn();
  void SfxVolumeOff();
  void MusicVoluneOn();
  void MusicVoluneOff();
  void VibrationOn();
  void VibrationOff();
  /// Speed back to 5.0 and look sensitivity back to 2.0, sliders and labels included.
  void SettingReset();
  /// Zombie controls instead of auto-shoot and the normal touch area.
  void ZombieMode();

  /// Asks for a rewarded advertisement that doubles the level reward; nothing offline, before
  /// the run has ended or once the double reward was paid.
  void GetDoubleReward();
  /// Credits the doubled reward (campaign and sniper), once per run, and disables the button.
  void GameDoubleReward();
  /// What the double reward pays in this mode: twice the level reward (campaign, sniper), else 0.
  int doubleRewardOffer() const;
  /// The end panels' reward texts from the run's result.
  void showRunReward(const RunResult& result);
  /// Credits the level's reward to "Cash" and shows it (campaign and sniper; victory and defeat).
  void GameStats();

  static void reflect(engine::TypeBuilder<InGameProperties>& t);
  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  void playCrossHair(const char* state);
  void countStar(int objectiveKind, int count) const;

  std::string crossHairState_;
  engine::RoutineHandle hitMarkerRoutine_ = 0;
};
