#pragma once
// Every key the game keeps in the preference store, with its type and its value when absent, in
// one table. Reads that pass no default get `absent`; where the game writes a first value on
// finding a key missing, that value is `initial`. Flag keys are tested for presence only.
#include <string>
#include <string_view>

namespace GameKeys {

struct IntKey {
  std::string_view name;
  int absent = 0;
  int initial = 0;
};
struct FloatKey {
  std::string_view name;
  float absent = 0.0f;
  float initial = 0.0f;
};
struct StringKey {
  std::string_view name;
  std::string_view absent = "";
  std::string_view initial = "";
};
/// Written with a marker text ("Done" or "true") that nothing ever compares.
struct FlagKey {
  std::string_view name;
  std::string_view marker = "Done";
};
/// A fixed prefix followed by a decimal index with no separator ("WeaponIsUnlock0").
struct ComposedIntKey {
  std::string_view prefix;
};
struct ComposedFlagKey {
  std::string_view prefix;
  std::string_view marker = "true";
};

// ---- selection: written by the front end, read when a level scene starts ----
inline constexpr StringKey Mode{"Mode", "", "Campaign"};
inline constexpr StringKey Map{"Map", "", "CityArea"};
inline constexpr StringKey MultiPlayerMap{"MultiPlayerMap", "", "Map1"};
inline constexpr IntKey Level{"Level"};              // NukeArea
inline constexpr IntKey Level2{"Level2"};            // OctaneGhost
inline constexpr IntKey Level3{"Level3"};            // CityArea
inline constexpr IntKey LevelSniper{"LevelSniper"};
inline constexpr IntKey LevelZombie{"LevelZombie"};
inline constexpr IntKey SelectedLevel{"SelectedLevel"};
inline constexpr IntKey SelectedLevel2{"SelectedLevel2"};
inline constexpr IntKey SelectedLevel3{"SelectedLevel3"};
inline constexpr IntKey SelectedLevelSniper{"SelectedLevelSniper"};
inline constexpr IntKey SelectedLevelZombie{"SelectedLevelZombie"};
inline constexpr IntKey Weapon{"Weapon"};

// ---- progress: unlock counters count cleared levels ----
inline constexpr IntKey Unlock{"Unlock"};
inline constexpr IntKey Unlock2{"Unlock2"};
inline constexpr IntKey Unlock3{"Unlock3"};
inline constexpr IntKey UnlockSniperLevel{"UnlockSniperLevel"};
inline constexpr IntKey UnlockZombieLevel{"UnlockZombieLevel"};
/// Absent means not owned; the shop writes 10 when bought and 5 for weapon 0 on every start.
inline constexpr ComposedIntKey WeaponIsUnlock{"WeaponIsUnlock"};
inline constexpr int kWeaponBought = 10;
inline constexpr int kWeaponZeroOwned = 5;
inline constexpr FlagKey Tutorial{"Tutorial", "Done"};
inline constexpr FlagKey Session{"Session", "Done"};

// ---- economy ----
inline constexpr IntKey Cash{"Cash"};
inline constexpr IntKey Coins{"Coins"};
inline constexpr IntKey Gems{"Gems"};
inline constexpr IntKey Grenades{"Grenades"};
inline constexpr IntKey XP{"XP"};
inline constexpr ComposedIntKey DailyRewardGun{"DailyRewardGun"};
inline constexpr int kDailyRewardGunMarker = 10;
inline constexpr IntKey Totalammo{"Totalammo"};

// ---- settings ----
inline constexpr IntKey AutoShoot{"AutoShoot", 0, 1};
// Absent means on: a fresh install plays sound until the player turns it off.
inline constexpr IntKey SfxVolume{"sfxvolume", 1, 1};
inline constexpr IntKey MusicVolume{"musicvolume", 1, 1};
inline constexpr IntKey Vibration{"Vibration"};
inline constexpr FloatKey TouchSens{"TouchSens", 0.0f, 2.0f};
inline constexpr IntKey TouchChange{"TouchChange", 0, 1};
inline constexpr FloatKey PlayerMoveSpeed{"PlayerMove_Speed", 0.0f, 5.0f};
inline constexpr IntKey SettingChange{"SettingChange", 0, 1};

// ---- settings of our own (menu settings panel; absent means the default) ----
inline constexpr FloatKey ScopedSens{"ScopedSens", 1.0f, 1.0f};    // × the aimed sensitivity
inline constexpr FloatKey FieldOfView{"FieldOfView", 65.0f, 65.0f};  // hip field of view, degrees
inline constexpr IntKey InvertLook{"InvertLook", 0, 0};              // 1 = pushing up looks down
inline constexpr FloatKey HudScale{"HudScale", 1.0f, 1.0f};          // size of the level HUD

// ---- statistics ----
inline constexpr IntKey TotalKill{"totalKill"};
inline constexpr IntKey HeadShot{"HeadShot"};
inline constexpr IntKey BodyShot{"BodyShot"};
inline constexpr IntKey Rankup{"Rankup"};
inline constexpr IntKey Star{"Star", 0, 1};
inline constexpr IntKey TotalZombiesKilled{"TOTAL_ZOMBIES_KILLED"};
inline constexpr IntKey TotalTimeTaken{"TOTAL_TIME_TAKKEN"};
inline constexpr IntKey TotalWavesCompleted{"TOTAL_WAVES_COMPLETED"};

// ---- rewards, reminders and prompts ----
inline constexpr IntKey CurrentDay{"CurrentDay"};
inline constexpr StringKey LastRewardTime{"LastRewardTime"};
inline constexpr IntKey RewardClaimed{"rewardClaimed"};
inline constexpr IntKey FirstTimeReward{"FirstTimeReward", 0, 1};
inline constexpr IntKey NextRewardIndex{"Next_Reward_Index"};
inline constexpr IntKey Week{"Week"};
inline constexpr ComposedFlagKey Claimed{"Claimed", "true"};
inline constexpr ComposedFlagKey ReadyForClaim{"ReadyForClaim", "true"};
inline constexpr StringKey RewardClaimDatetime{"Reward_Claim_Datetime"};
inline constexpr IntKey NotifyTime{"NotifyTime"};
inline constexpr IntKey NotificationNumber{"NotificationNumber"};
inline constexpr IntKey Gameon{"Gameon"};
inline constexpr FlagKey RateUsDone{"RateUsDone"};

// ---- other in-level keys ----
inline constexpr IntKey Mirror{"Mirror"};
inline constexpr StringKey Difficulty{"Difficulty"};

// ---- reading and writing ----

/// Reads the key, `absent` when it is missing.
int get(const IntKey& key);
float get(const FloatKey& key);
std::string get(const StringKey& key);
/// Each write goes straight to the store.
void set(const IntKey& key, int value);
void set(const FloatKey& key, float value);
void set(const StringKey& key, std::string_view value);
/// Read-modify-write of the stored value; returns the new value.
int add(const IntKey& key, int delta);
/// Writes `initial` when the key is missing; true when it wrote.
bool ensure(const IntKey& key);
bool ensure(const FloatKey& key);
bool ensure(const StringKey& key);
bool has(std::string_view name);

bool isSet(const FlagKey& key);
void setFlag(const FlagKey& key);

/// The full name of a composed key: prefix followed by the index in decimal.
std::string composed(std::string_view prefix, int index);
inline std::string composed(const ComposedIntKey& key, int index) { return composed(key.prefix, index); }
inline std::string composed(const ComposedFlagKey& key, int index) { return composed(key.prefix, index); }

}  // namespace GameKeys
