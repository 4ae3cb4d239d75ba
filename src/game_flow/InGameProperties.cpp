/*
 * Drives the in-level HUD: shot and kill counters, the damage arrow, crosshair marks, settings
 * toggles and reward texts. Most entry points are messages bound by name in reflect(), and nearly
 * all lasting state goes through GameKeys, which is also where the current mode is read from.
 * Creation comes in two steps: awake() restores the auto-shoot choice, then start() clears the run
 * counters and applies the sound settings. From then on update() turns the damage arrow, while
 * lateUpdate() hides the aim marks whenever play is covered. Rewards are looked up by mode through
 * one helper, which serves both the plain payment and the doubled one.
 */
#include "game_flow/InGameProperties.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "front_end/SoundController.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/LevelsController.h"
#include "game_flow/LevelsControllerSniper.h"
#include "game_flow/SceneInstance.h"
#include "game_flow/SettingLabel.h"
#include "game_flow/UiText.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"

engine::Ref<InGameProperties> InGameProperties::localInstance;

InGameProperties* InGameProperties::Instance() { return SceneInstance::cached(localInstance); }

// Binds members to string names. Lookups go by the string, so a changed spelling, MusicVoluneOn
// for instance, has to change wherever that string is used as well. The run counters are not
// listed, because start() sets them.
void InGameProperties::reflect(engine::TypeBuilder<InGameProperties>& t) {
  t.requiredField("indicator", &InGameProperties::indicator)
      .field("indicatorForZombies", &InGameProperties::indicatorForZombies)
      .field("ZombieHandSign", &InGameProperties::ZombieHandSign)
      .field("zombiekillIndicator", &InGameProperties::zombiekillIndicator)
      .field("otherTransform", &InGameProperties::otherTransform)
      .requiredField("player", &InGameProperties::player)
      .field("useDirection", &InGameProperties::useDirection)
      .field("angle", &InGameProperties::angle)
      .field("normelColor", &InGameProperties::normelColor)
      .field("enemyPointColor", &InGameProperties::enemyPointColor)
      .requiredField("crossHair", &InGameProperties::crossHair)
      .field("crossHairAnimation", &InGameProperties::crossHairAnimation)
      .requiredField("hitMarker", &InGameProperties::hitMarker)
      .requiredField("aimDot", &InGameProperties::aimDot)
      .field("headShot", &InGameProperties::headShot)
      .field("bodyShot", &InGameProperties::bodyShot)
      .field("levelRewardText", &InGameProperties::levelRewardText)
      .field("doubleRewardText", &InGameProperties::doubleRewardText)
      .field("doubleRewardedBtn", &InGameProperties::doubleRewardedBtn)
      .field("defeatRewardText", &InGameProperties::defeatRewardText)
      .field("defeatDoubleRewardText", &InGameProperties::defeatDoubleRewardText)
      .field("isDoubleReward", &InGameProperties::isDoubleReward)
      .field("currentKill", &InGameProperties::currentKill)
      .field("isbodyShot", &InGameProperties::isbodyShot)
      .field("autoShootOn", &InGameProperties::autoShootOn)
      .field("autoShootOff", &InGameProperties::autoShootOff)
      .field("soundOn", &InGameProperties::soundOn)
      .field("soundOff", &InGameProperties::soundOff)
      .field("musicOn", &InGameProperties::musicOn)
      .field("musicOff", &InGameProperties::musicOff)
      .field("vibrationOn", &InGameProperties::vibrationOn)
      .field("vibrationOff", &InGameProperties::vibrationOff)
      .field("vibration", &InGameProperties::vibration)
      .field("isReloadTime", &InGameProperties::isReloadTime)
      .field("playerController", &InGameProperties::playerController)
      .field("zombieControls", &InGameProperties::zombieControls)
      .field("touchScreen", &InGameProperties::touchScreen)
      .field("canvas", &InGameProperties::canvas)
      .field("AnimatorController", &InGameProperties::AnimatorController)
      .message("HeadShotEvent", &InGameProperties::HeadShotEvent)
      .message("BodyShotEvent", &InGameProperties::BodyShotEvent)
      .message("KillIndicatorOn", &InGameProperties::KillIndicatorOn)
      .message("EnemyAttackIndicator", &InGameProperties::EnemyAttackIndicator)
      .message("CrossAssistColor", &InGameProperties::CrossAssistColor)
      .message("CrossAimColor", &InGameProperties::CrossAimColor)
      .message("HitMarkerShow", &InGameProperties::HitMarkerShow)
      .message("CrosshairEnable", &InGameProperties::CrosshairEnable)
      .message("CrosshairDisable", &InGameProperties::CrosshairDisable)
      .message("CrossHairZoomIn", &InGameProperties::CrossHairZoomIn)
      .message("CrossHairZoomOut", &InGameProperties::CrossHairZoomOut)
      .message("ReloadStart", &InGameProperties::ReloadStart)
      .message("ReloadEnd", &InGameProperties::ReloadEnd)
      .message("CollectItem", &InGameProperties::CollectItem)
      .message("AutoShoot_On", &InGameProperties::AutoShoot_On)
      .message("AutoShoot_Off", &InGameProperties::AutoShoot_Off)
      .message("SfxVolumeOn", &InGameProperties::SfxVolumeOn)
      .message("SfxVolumeOff", &InGameProperties::SfxVolumeOff)
      .message("MusicVoluneOn", &InGameProperties::MusicVoluneOn)
      .message("MusicVoluneOff", &InGameProperties::MusicVoluneOff)
      .message("VibrationOn", &InGameProperties::VibrationOn)
      .message("VibrationOff", &InGameProperties::VibrationOff)
      .message("SettingReset", &InGameProperties::SettingReset)
      .message("ZombieMode", &InGameProperties::ZombieMode)
      .message("GetDoubleReward", &InGameProperties::GetDoubleReward)
      .message("GameDoubleReward", &InGameProperties::GameDoubleReward)
      .message("GameStats", &InGameProperties::GameStats);
}

namespace {

// countStar() takes the objective kind as an int, so the enum values are converted here and
// compared there with the same cast.
constexpr int kObjectiveBodyShot = static_cast<int>(ObjectiveType::BodyShot);
constexpr int kObjectiveHeadShot = static_cast<int>(ObjectiveType::HeadShot);
constexpr float kHitMarkerSeconds = 0.2f;

// Reads the store on each call instead of keeping a copy, so a change of mode counts from the next
// check on.
bool modeIs(std::string_view mode) { return GameKeys::get(GameKeys::Mode) == mode; }

// A null object is skipped, so callers can pass optional scene references without testing them
// first.
void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}
void setShown(engine::Transform* rect, bool shown) {
  if (rect) rect->gameObject()->setActive(shown);
}
void setShown(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
  for (engine::GameObject* o : objects) setShown(o, shown);
}
/// Shows `on` and hides `off`, the two states of one toggle.
void swapToggle(engine::GameObject* on, engine::GameObject* off) {
  // Callers swap the arguments for the off state: swapToggle(soundOff, soundOn) shows the off
  // image and hides the on image.
  setShown(on, true);
  setShown(off, false);
}
// A rect without a RectTransform (a plain object) takes the position as its local x and y.
void setAnchoredPosition(engine::Transform* rect, const engine::Vec2& p) {
  if (auto* r = rect->gameObject()->getComponent<engine::RectTransform>()) {
    r->anchoredPosition = p;
    return;
  }
  // The old z is carried over, so only the place in the plane changes and not the depth.
  const engine::Vec3 local = rect->localPosition();
  rect->setLocalPosition({p.x, p.y, local.z});
}

void showAll(const std::vector<UiTextRef>& texts, int value) {
  for (const UiTextRef& t : texts) UiText::show(t, std::to_string(value));
}

// The level reward as GameStats pays it: the campaign's current record or the sniper level.
std::optional<int> levelReward() {
  // An empty result means there is no reward to speak of: another mode, or a missing controller or
  // run. That differs from a reward of 0, which GameStats() would still show and credit.
  if (modeIs(PlayModes::Campaign)) {
    const LevelsController* levels = LevelsController::Instance();
    if (!levels) return std::nullopt;
    return levels->GetCurnt_LvlReward();
  }
  if (modeIs(PlayModes::Sniper)) {
    const LevelsControllerSniper* levels = LevelsControllerSniper::Instance();
    const GameManager* run = GameManager::Instance();
    if (!levels || !run) return std::nullopt;
    // Levels count from 1 and the table from 0, so level 1 reads missionReward[0]. The last
    // argument is the fallback value.
    return LevelTable::valueOr(levels->missionReward, run->currentLevel - 1, "LevelsControllerSniper.missionReward", 0);
  }
  return std::nullopt;
}

// The campaign record of this run, or null outside the campaign or past the table.
const Enemy* campaignRecord() {
  if (!modeIs(PlayModes::Campaign)) return nullptr;
  const LevelsController* levels = LevelsController::Instance();
  const GameManager* run = GameManager::Instance();
  if (!levels || !run) return nullptr;
  // Level 1 is record 0. Callers must test for null before they read the objective fields.
  return LevelTable::entry(levels->levelData, run->currentLevel - 1, "LevelsController.levelData");
}

}  // namespace

// ---- creation and first frame ----------------------------------------------------------------

void InGameProperties::awake() {
  // The time scale is global to the engine, so it is set back to normal speed here whatever value
  // was in force before this scene was created.
  engine::Time::setTimeScale(1.0f);
  // A key that was never stored counts as on: with no AutoShoot entry this calls AutoShoot_Off(),
  // which stores 1. Only a stored 0 takes the other branch, so a player's choice to switch it off
  // survives a reload.
  if (!GameKeys::has(GameKeys::AutoShoot.name) || GameKeys::get(GameKeys::AutoShoot) != 0) {
    AutoShoot_Off();
  } else {
    AutoShoot_On();
  }
  // The level run may not have read its level yet; an index outside the table shows nothing.
  const LevelsController* levels = LevelsController::Instance();
  const GameManager* run = GameManager::Instance();
  if (levels && run) {
    // With currentLevel still at its initial 0 the index is -1. The sign test has to come before
    // the cast to size_t, which would turn -1 into a huge number.
    const int index = run->currentLevel - 1;
    if (index >= 0 && static_cast<size_t>(index) < levels->levelReward.size())
      UiText::show(doubleRewardText, std::to_string(levels->levelReward[static_cast<size_t>(index)]));
  }
}

void InGameProperties::start() {
  // The counters are per run and must begin at 0, since countStar() compares them with the target
  // of this level. The totals in GameKeys are left alone and go on growing across runs.
  totalHeadShot = 0;
  totalBodyShot = 0;
  bodyShotIndex = 0;
  UiText::show(currentKill, "0");
  // The stored setting is replayed through the same methods the buttons use, so the store, the
  // images and the sound controller agree from the first frame.
  if (GameKeys::get(GameKeys::SfxVolume) != 0) SfxVolumeOn();
  else SfxVolumeOff();
  const int music = GameKeys::get(GameKeys::MusicVolume);
  if (music != 0) MusicVoluneOn();
  else MusicVoluneOff();
  if (SoundController* sound = SoundController::instance()) sound->MusicVolumeChanged(static_cast<float>(music));
  setShown(indicator.get(), false);
  // This object belongs to zombie mode; in other modes it is hidden.
  if (vibration) setShown(vibration.get(), modeIs(PlayModes::Zombie));
  // awake() has already shown one of the two auto-shoot states. Sniper mode hides both here, which
  // leaves the stored choice untouched for the other modes.
  if (modeIs(PlayModes::Sniper)) {
    setShown(autoShootOn, false);
    setShown(autoShootOff, false);
  }
}

// ---- shots and kills -------------------------------------------------------------------------

void InGameProperties::countStar(int objectiveKind, int count) const {
  // Outside the campaign, or when the level has no record, this is null and no star is given.
  const Enemy* record = campaignRecord();
  // Awarded once: at the moment the counter reaches the target, not on every hit past it.
  if (record && static_cast<int>(record->objectives2) == objectiveKind && count == record->obj2)
    GameKeys::add(GameKeys::Star, 1);
}

void InGameProperties::HeadShotEvent() {
  // The counter goes up before countStar() sees it, so the first head shot is checked as 1. With
  // obj2 = 3 the third head shot adds the star, and the fourth, checked as 4, adds nothing. The
  // kill counter is not touched here; BodyShotEvent() raises it.
  totalHeadShot += 1;
  showAll(headShot, totalHeadShot);
  GameKeys::add(GameKeys::HeadShot, 1);
  countStar(kObjectiveHeadShot, totalHeadShot);
}

void InGameProperties::BodyShotEvent() {
  // The flag gates only the body-shot count, its sound and its objective. The kill counter and the
  // stored TotalKill below go up on each call, whatever the flag says.
  if (isbodyShot) {
    totalBodyShot += 1;
    GameKeys::add(GameKeys::BodyShot, 1);
    showAll(bodyShot, totalBodyShot);
    // The labels and the stored total are updated in any mode, but the sound and the star
    // objective are for the campaign alone.
    if (modeIs(PlayModes::Campaign)) {
      if (SoundController* sound = SoundController::instance()) sound->PlayFromPool(AudioType::BodyShot);
      countStar(kObjectiveBodyShot, totalBodyShot);
    }
  }
  bodyShotIndex += 1;
  GameKeys::add(GameKeys::TotalKill, 1);
  UiText::show(currentKill, std::to_string(bodyShotIndex));
}

engine::Routine InGameProperties::KillIndicatorOn() {
  if (!modeIs(PlayModes::Zombie)) co_return;
  setShown(zombiekillIndicator.get(), true);
  co_await engine::wait(1.0f);
  setShown(zombiekillIndicator.get(), false);
}

// ---- damage direction ------------------------------------------------------------------------

void InGameProperties::IndicatorArrow(engine::Transform* attacker) {
  // The attacker is stored before the routine starts, because update() takes the arrow's direction
  // from it. It stays set after the arrow is hidden, so the hidden arrow keeps being turned.
  otherTransform = attacker;
  startRoutine(IndicatorArrowRoutine());
}

engine::Routine InGameProperties::IndicatorArrowRoutine() {
  // In zombie mode the hand sign takes the arrow's place.
  if (modeIs(PlayModes::Zombie)) co_return;
  // The wait gives update() a frame to turn the arrow toward the attacker just stored, so that it
  // does not first appear at its previous angle.
  co_await engine::nextFrame();
  setShown(indicator.get(), true);
  co_await engine::wait(2.0f);
  setShown(indicator.get(), false);
}

void InGameProperties::update() {
  if (!otherTransform || !player) return;
  engine::Vec3 d{0.0f};
  if (useDirection) {
    // Here the attacker's own facing stands for the direction of the hit, so its position does not
    // matter.
    d = otherTransform->forward();
  } else {
    // The vector runs from the attacker to the player. When the two are practically at the same
    // spot, d stays zero instead of being divided by a tiny length, and GetHitAngle() then returns
    // 0.
    const engine::Vec3 delta = player->position() - otherTransform->position();
    const float distance = glm::length(delta);
    if (distance > 1e-5f) d = delta / distance;
  }
  angle = GetHitAngle(player, d);
  // GetHitAngle() is positive when the attacker is on the side where the cross product points up.
  // The sign is flipped because the arrow turns about the canvas z axis: a hit angle of 90 becomes
  // a rotation of -90.
  if (indicator) indicator->setLocalEulerAngles({0.0f, 0.0f, -angle});
}

// The aim marks belong to play: over a pause, an end panel, "YOU DIED" or "VICTORY!" they would
// sit on its words.
void InGameProperties::lateUpdate() {
  const GameManager* run = GameManager::Instance();
  if (!run || !crossHairAnimation) return;
  // An object counts as shown only if its parents are active too, so a panel under a hidden parent
  // does not count.
  auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); };
  // Play needs the in-play panel visible and neither end effect running. The size test comes first
  // so that an empty panel list reads as not in play instead of being indexed.
  const bool inPlay = run->reference.size() > GameManager::InPlay && shown(run->reference[GameManager::InPlay]) &&
                      !shown(run->winEffect) && !shown(run->defeatEffect);
  engine::GameObject* marks = crossHairAnimation->gameObject();
  // The state is compared first, so setActive() is called only on a change and not on every frame.
  if (marks->activeSelf() != inPlay) marks->setActive(inPlay);
  if (!inPlay) {
    // These two are only ever hidden here. When play resumes they stay off until HitMarkerShow()
    // or AimDotShow() brings them back.
    setShown(hitMarker.get(), false);
    setShown(aimDot.get(), false);
  }
}

// Signed angle in degrees, from -180 to 180, between the player's facing and the way back to the
// attacker, seen from above. With the player facing (0, 0, 1) and an attacker at +x, incomingDir
// is (-1, 0, 0), t becomes (1, 0, 0), the cosine is 0 and the cross product points up, so the
// result is +90.
float InGameProperties::GetHitAngle(engine::Transform* /*unusedPlayer*/, const engine::Vec3& incomingDir) const {
  if (!player) return 0.0f;
  const engine::Vec3 up = engine::math::kUp;
  engine::Vec3 f = player->forward();
  const float upLength2 = glm::dot(up, up);
  // Takes the vertical part out of the facing, so looking up or down does not change the angle.
  // The length test keeps the division away from zero.
  if (upLength2 >= std::numeric_limits<float>::epsilon()) f -= up * (glm::dot(f, up) / upLength2);
  // Reversed, because the arrow points to where the hit came from, and flattened by dropping y.
  const engine::Vec3 t{-incomingDir.x, 0.0f, -incomingDir.z};
  // Neither vector has to be of unit length, since dividing by the product of their lengths
  // normalises both. The product is near zero when the player looks straight up or the attacker is
  // directly overhead; the angle then stays 0.
  const double n = std::sqrt(static_cast<double>(glm::dot(f, f)) * static_cast<double>(glm::dot(t, t)));
  float a = 0.0f;
  if (n >= 1e-15) {
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    const double c = std::clamp(static_cast<double>(glm::dot(f, t)) / n, -1.0, 1.0);
    a = static_cast<float>(std::acos(c)) * 57.29578f;
  }
  // acos gives no side, so the cross product supplies it. Straight behind, the cross product is
  // zero and counts as positive, which gives +180.
  const float s = glm::dot(up, glm::cross(f, t)) >= 0.0f ? 1.0f : -1.0f;
  return s * a;
}

// Shows the zombie attack sign for half a second: a copy of the hand sign at a random place and
// tilt, together with the fixed indicator. Each call makes its own copy, so several attacks can
// show signs at once. Without a template or canvas only the fixed indicator appears.
engine::Routine InGameProperties::EnemyAttackIndicator() {
  engine::GameObject* copy = nullptr;
  if (ZombieHandSign && canvas) {
    const engine::Transform* sign = ZombieHandSign.get();
    copy = engine::instantiate(sign->gameObject(), canvas);
    // A copy keeps the template's place on the canvas, not its world position.
    copy->transform()->setLocalPositionAndRotation(sign->localPosition(), sign->localRotation());
    // The random position set below replaces x and y, so what the copy keeps from the template is
    // its depth, its scale and the rotation to which the random tilt is added.
    copy->transform()->setLocalScale(sign->localScale());
    copy->transform()->rotate(engine::Vec3{0.0f, 0.0f, static_cast<float>(engine::Random::range(-20, 80))});
    const bool mirror = GameKeys::get(GameKeys::Mirror) != 0;
    // The stored Mirror setting picks the side: positive x when it is on, negative x otherwise.
    // Either way the sign lands at least 114 units off the centre line, leaving the middle of the
    // view free.
    const int x = mirror ? engine::Random::range(115, 312) : engine::Random::range(-311, -114);
    const int y = engine::Random::range(-70, 70);
    setAnchoredPosition(copy->transform(), {static_cast<float>(x), static_cast<float>(y)});
    copy->setActive(true);
  }
  // The raw pointer must not be used after the wait, as the copy may be destroyed in the meantime.
  // The reference then reads null and the destroy below is skipped.
  engine::Ref<engine::GameObject> shown(copy);
  setShown(indicatorForZombies.get(), true);
  co_await engine::wait(0.5f);
  setShown(indicatorForZombies.get(), false);
  if (shown) engine::destroy(shown.get());
}

// ---- crosshair, reload, pickups ----------------------------------------------------------------

// The colour says "on an enemy"; the marker says "hit", so it flashes for each landed shot
// rather than standing whenever the aim rests on a soldier.
void InGameProperties::CrossAssistColor() {
  for (const UiImageRef& part : crossHair) UiText::tint(part, enemyPointColor);
}

void InGameProperties::CrossAimColor() {
  for (const UiImageRef& part : crossHair) UiText::tint(part, normelColor);
}

void InGameProperties::HitMarkerShow() {
  // The running flash is stopped first; otherwise its pending hide would cut the new one short.
  // Hits at 0.0 s and 0.1 s keep the marker up until 0.3 s, not 0.2 s.
  stopRoutine(hitMarkerRoutine_);
  hitMarkerRoutine_ = startRoutine(HitMarkerFlash());
}

engine::Routine InGameProperties::HitMarkerFlash() {
  setShown(hitMarker.get(), true);
  co_await engine::wait(kHitMarkerSeconds);
  setShown(hitMarker.get(), false);
}

void InGameProperties::CrosshairEnable() {
  for (const UiImageRef& part : crossHair) setShown(part.get(), true);
}

void InGameProperties::CrosshairDisable() {
  for (const UiImageRef& part : crossHair) setShown(part.get(), false);
}

void InGameProperties::AimDotShow(bool shown) { setShown(aimDot.get(), shown); }

void InGameProperties::playCrossHair(const char* state) {
  // The player asks every frame; only a change of state restarts the zoom clip.
  if (!crossHairAnimation || crossHairState_ == state) return;
  // Recorded only once an animation is present, so a request made without one is not mistaken for
  // a state already playing.
  crossHairState_ = state;
  crossHairAnimation->play(state);
}

void InGameProperties::CrossHairZoomIn() { playCrossHair("ZoomIn"); }
void InGameProperties::CrossHairZoomOut() { playCrossHair("ZoomOut"); }
void InGameProperties::ReloadStart() { isReloadTime = true; }
void InGameProperties::ReloadEnd() { isReloadTime = false; }

void InGameProperties::CollectItem() {
  engine::AudioSource* pickup = getComponent<engine::AudioSource>();
  if (!pickup) return;
  if (GameKeys::get(GameKeys::SfxVolume) == 1) pickup->play();
  else pickup->volume = 0.0f;
}

// ---- pause-panel toggles ---------------------------------------------------------------------

// The pair is named after the button: "off" stores 1 (auto-shoot on) and shows the on images.
void InGameProperties::AutoShoot_Off() {
  GameKeys::set(GameKeys::AutoShoot, 1);
  setShown(autoShootOn, true);
  setShown(autoShootOff, false);
}

// The counterpart: stores 0 and shows the off images. awake() calls it for a stored 0, so it has
// to store that same value again.
void InGameProperties::AutoShoot_On() {
  GameKeys::set(GameKeys::AutoShoot, 0);
  setShown(autoShootOff, true);
  setShown(autoShootOn, false);
}

// The sound and music toggles share one pattern: store the value, swap the images, then tell the
// sound controller. With no controller in the scene the setting is still stored and shown.
void InGameProperties::SfxVolumeOn() {
  GameKeys::set(GameKeys::SfxVolume, 1);
  swapToggle(soundOn, soundOff);
  if (SoundController* sound = SoundController::instance()) sound->SfxVolumeChanged(1);
}

void InGameProperties::SfxVolumeOff() {
  GameKeys::set(GameKeys::SfxVolume, 0);
  swapToggle(soundOff, soundOn);
  if (SoundController* sound = SoundController::instance()) sound->SfxVolumeChanged(0);
}

void InGameProperties::MusicVoluneOn() {
  GameKeys::set(GameKeys::MusicVolume, 1);
  swapToggle(musicOn, musicOff);
  if (SoundController* sound = SoundController::instance()) sound->MusicVolumeChanged(1.0f);
}

void InGameProperties::MusicVoluneOff() {
  GameKeys::set(GameKeys::MusicVolume, 0);
  swapToggle(musicOff, musicOn);
  if (SoundController* sound = SoundController::instance()) sound->MusicVolumeChanged(0.0f);
}

void InGameProperties::VibrationOn() {
  GameKeys::set(GameKeys::Vibration, 1);
  swapToggle(vibrationOn, vibrationOff);
}

void InGameProperties::VibrationOff() {
  GameKeys::set(GameKeys::Vibration, 0);
  swapToggle(vibrationOff, vibrationOn);
}

void InGameProperties::SettingReset() {
  constexpr float kSpeed = 5.0f;
  constexpr float kSensitivity = 2.0f;
  // Both values are stored before the two Apply calls, which take no argument and work from what
  // is stored. The sound, music, vibration and auto-shoot settings are not reset.
  GameKeys::set(GameKeys::PlayerMoveSpeed, kSpeed);
  GameKeys::set(GameKeys::TouchSens, kSensitivity);
  if (playerController) playerController->ApplyStoredMoveSpeed();
  if (playerrotate* look = playerrotate::Instance()) look->ApplyStoredSensitivity();
}

void InGameProperties::ZombieMode() {
  // Must run after awake(), which shows one of the two auto-shoot states and would otherwise bring
  // it back.
  setShown(autoShootOn, false);
  setShown(autoShootOff, false);
  setShown(zombieControls.get(), true);
  setShown(touchScreen.get(), false);
}

// ---- rewards ---------------------------------------------------------------------------------

void InGameProperties::GetDoubleReward() {
  if (!engine::Application::internetReachable()) return;
  // The run decides whether a double is still on offer. Without a run in the scene this test is
  // passed over and the advertisement is requested.
  if (const GameManager* run = GameManager::Instance(); run && !run->result().doubleOffered()) return;
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) {
    engine::Log::warning("InGameProperties: no advertising controller for the double reward");
    return;
  }
  isDoubleReward = true;
  // Only a watched advertisement pays; a skipped or unfilled one leaves the button to try again.
  // The advertisement may finish after this scene is gone; the reference then reads null.
  engine::Ref<InGameProperties> self(this);
  ads->ShowRewarded([self] { if (self) self->GameDoubleReward(); }, [] {}, [] {}, [] {});
}

int InGameProperties::doubleRewardOffer() const {
  // A level reward of 250 gives an offer of 500. Modes without a reward give 0, which
  // GameDoubleReward() treats as nothing to pay.
  const std::optional<int> reward = levelReward();
  return reward ? 2 * *reward : 0;
}

void InGameProperties::GameDoubleReward() {
  // The amount is worked out when the payment is made, not when the advertisement was requested.
  const int doubled = doubleRewardOffer();
  if (doubled <= 0) return;
  GameManager* run = GameManager::Instance();
  // The run has to accept the amount before any cash is added; if it refuses, neither the balance
  // nor the button changes.
  if (run && !run->takeDoubleReward(doubled)) return;
  GameKeys::add(GameKeys::Cash, doubled);
  if (doubleRewardedBtn) doubleRewardedBtn->interactable = false;
  if (run) run->showRunReward();
  else UiText::show(doubleRewardText, std::to_string(doubled));
}

void InGameProperties::showRunReward(const RunResult& result) {
  // Any ending other than victory goes to the defeat panel's pair of texts. The connection state
  // is passed along because the double needs an advertisement, which GetDoubleReward() does not
  // request offline.
  const bool victory = result.ending == RunResult::Ending::Victory;
  UiText::show(victory ? levelRewardText : defeatRewardText, std::to_string(result.credited));
  UiText::show(victory ? doubleRewardText : defeatDoubleRewardText,
               result.doubleText(engine::Application::internetReachable()));
}

void InGameProperties::GameStats() {
  // Call once per victory, since each call credits the reward again. In a mode without a reward it
  // returns before touching the texts or the cash.
  const std::optional<int> reward = levelReward();
  if (!reward) return;
  UiText::show(levelRewardText, std::to_string(*reward));
  GameKeys::add(GameKeys::Cash, *reward);
  UiText::show(doubleRewardText, std::to_string(*reward));
}

GF_REGISTER_COMPONENT(InGameProperties, "InGameProperties");
