#pragma once
// Every key the game keeps in the preference store, with its type and its value when absent, in
// one table. Reads that pass no default get `absent`; where the game writes a first value on
// finding a key missing, that value is `initial`. Flag keys are tested for presence only.
#include <limits>
#include <string>
#include <string_view>

namespace GameKeys {

// Stored values are outside input (anyone can edit the file): a read brings a value outside the
// key's range back into it, and a float that is not a number reads as `absent`.
struct IntKey {
  std::string_view name;
  int absent = 0;
  int initial = 0;
  int lowest = std::numeric_limits<int>::min();
  int highest = std::numeric_limits<int>::max();
};
struct FloatKey {
  std::string_view name;
  float absent = 0.0f;
  float initial = 0.0f;
  float lowest = std::numeric_limits<float>::lowest();
  float highest = std::numeric_limits<float>::max();
};
inline constexpr int kIntMax = std::numeric_limits<int>::max();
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
inline constexpr IntKey Unlock{"Unlock", 0, 0, 0, kIntMax};
inline constexpr IntKey Unlock2{"Unlock2", 0, 0, 0, kIntMax};
inline constexpr IntKey Unlock3{"Unlock3", 0, 0, 0, kIntMax};
inline constexpr IntKey UnlockSniperLevel{"UnlockSniperLevel", 0, 0, 0, kIntMax};
inline constexpr IntKey UnlockZombieLevel{"UnlockZombieLevel", 0, 0, 0, kIntMax};
/// Absent means not owned; the shop writes 10 when bought and 5 for weapon 0 on every start.
inline constexpr ComposedIntKey WeaponIsUnlock{"WeaponIsUnlock"};
inline constexpr int kWeaponBought = 10;
inline constexpr int kWeaponZeroOwned = 5;
inline constexpr FlagKey Tutorial{"Tutorial", "Done"};
inline constexpr FlagKey Session{"Session", "Done"};

// ---- economy ----
inline constexpr IntKey Cash{"Cash", 0, 0, 0, kIntMax};
inline constexpr IntKey Coins{"Coins"};
inline constexpr IntKey Gems{"Gems"};
inline constexpr IntKey Grenades{"Grenades"};
inline constexpr IntKey XP{"XP"};
inline constexpr ComposedIntKey DailyRewardGun{"DailyRewardGun"};
inline constexpr int kDailyRewardGunMarker = 10;
inline constexpr IntKey Totalammo{"Totalammo"};

// ---- settings ----
inline constexpr IntKey AutoShoot{"AutoShoot", 0, 1, 0, 1};
// Absent means on: a fresh install plays sound until the player turns it off.
inline constexpr IntKey SfxVolume{"sfxvolume", 1, 1, 0, 1};
inline constexpr IntKey MusicVolume{"musicvolume", 1, 1, 0, 1};
inline constexpr IntKey Vibration{"Vibration", 0, 0, 0, 1};
// The ranges are the settings sliders'; a value dropped from a damaged store reads as the default.
inline constexpr FloatKey TouchSens{"TouchSens", 2.0f, 2.0f, 0.5f, 10.0f};
inline constexpr IntKey TouchChange{"TouchChange", 0, 1};
inline constexpr FloatKey PlayerMoveSpeed{"PlayerMove_Speed", 5.0f, 5.0f, 1.0f, 10.0f};
inline constexpr IntKey SettingChange{"SettingChange", 0, 1};

// ---- settings of our own (menu settings panel; absent means the default) ----
inline constexpr FloatKey ScopedSens{"ScopedSens", 1.0f, 1.0f};    // × the aimed sensitivity
inline constexpr FloatKey FieldOfView{"FieldOfView", 65.0f, 65.0f};  // hip field of view, degrees
inline constexpr IntKey InvertLook{"InvertLook", 0, 0};              // 1 = pushing up looks down
inline constexpr FloatKey HudScale{"HudScale", 1.0f, 1.0f};          // size of the level HUD
inline constexpr IntKey FixedStick{"FixedStick", 0, 0, 0, 1};        // 1 = the move stick stays put

// ---- statistics ----
inline constexpr IntKey TotalKill{"totalKill", 0, 0, 0, kIntMax};
inline constexpr IntKey HeadShot{"HeadShot", 0, 0, 0, kIntMax};
inline constexpr IntKey BodyShot{"BodyShot", 0, 0, 0, kIntMax};
inline constexpr IntKey Rankup{"Rankup", 0, 0, 0, kIntMax};
inline constexpr IntKey Star{"Star", 0, 1};
inline constexpr IntKey TotalZombiesKilled{"TOTAL_ZOMBIES_KILLED", 0, 0, 0, kIntMax};
inline constexpr IntKey TotalTimeTaken{"TOTAL_TIME_TAKKEN", 0, 0, 0, kIntMax};
inline constexpr IntKey TotalWavesCompleted{"TOTAL_WAVES_COMPLETED", 0, 0, 0, kIntMax};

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
inline constexpr IntKey Gameon{"Gameon", 0, 0, 0, kIntMax};
inline constexpr FlagKey RateUsDone{"RateUsDone"};
/// The start from which the review prompt may ask again after "Later".
inline constexpr IntKey ReviewAgainAt{"ReviewAgainAt", 0, 0, 0, kIntMax};

// ---- other in-level keys ----
inline constexpr IntKey Mirror{"Mirror"};
inline constexpr StringKey Difficulty{"Difficulty"};

// ---- reading and writing ----

/// Reads the key, `absent` when it is missing, brought into the key's range (saying so once).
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
