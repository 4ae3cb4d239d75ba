/*
 * Drives the weapon shop through taps and checks what it shows against what it stores. openShop
 * goes from the menu to the shop panel, and the tests then select, buy or equip weapons and read
 * coins, ownership and the equipped index from the preferences. Buying and equipping are separate
 * steps: a purchase stores ownership and takes coins, and only equipping stores the weapon in use.
 */
#include <climits>

#include "game_flow/GameKeys.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "MenuSceneFixture.h"

namespace front_end::test {
namespace {

using engine::Prefs::getInt;
using engine::Prefs::hasKey;
using engine::Prefs::setInt;
using engine::Prefs::setString;

class Weapon_ManagerTest : public MenuSceneFixture {
 protected:
  /// The menu with the shop on screen.
  Weapon_Manager& openShop() {
    // Stored before the menu opens, so that the tutorial does not stand in the way of the taps.
    setString("Tutorial", "Done");
    MenuManager& menu = openMenu();
    EXPECT_TRUE(tap("Shop"));
    EXPECT_EQ(shownPanel(menu), MenuManager::ShopPanel);
    frames(1);
    Weapon_Manager* shop = Weapon_Manager::Instance();
    EXPECT_TRUE(shop && shop->parentObject->activeInHierarchy());
    return *shop;
  }
  static std::string text(const UiTextRef& label) { return label->getComponent<engine::Text>()->text; }
};

TEST_F(Weapon_ManagerTest, AFreshInstallOwnsWeaponZeroOnlyAndEveryListCoversEveryWeapon) {
  setInt("WeaponIsUnlock0", 77);  // whatever it held, every start writes 5
  Weapon_Manager& shop = openShop();
  EXPECT_EQ(getInt("WeaponIsUnlock0"), 5);
  const size_t n = shop.weaponNames.size();
  ASSERT_EQ(n, 7u);
  // The shop keeps its data in parallel lists read with one weapon index, so a shorter list would
  // be read past its end.
  for (size_t size : {shop.weapons.size(), shop.powerStat.size(), shop.damageStat.size(), shop.gripStat.size(),
                      shop.rangeStat.size(), shop.weaponPrices.size(), shop.selectedBorder.size(), shop.locks.size()})
    EXPECT_EQ(size, n);
  ASSERT_GE(shop.specsValue.size(), 3u);
  EXPECT_EQ(text(shop.weaponsNameText), "SCOUT CARBINE");
  // This object shows for a weapon that is owned, whether or not it is in use; the one in use has
  // equippedMarker.
  EXPECT_TRUE(shop.equiped->activeSelf());
  EXPECT_FALSE(shop.buy->activeSelf());
  EXPECT_FALSE(shop.weaponPriceParent->activeSelf());
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(shop.locks[i]->activeSelf(), i != 0) << "lock " << i;
  for (size_t i = 1; i < n; ++i) EXPECT_GT(shop.weaponPrices[i], shop.weaponPrices[i - 1]);

  ASSERT_TRUE(tap("Weapon 4"));
  EXPECT_EQ(shop.currentWeaponIndex(), 4);
  EXPECT_EQ(text(shop.weaponsNameText), "TEMPEST AR");
  EXPECT_EQ(text(shop.weaponPrice), std::to_string(shop.weaponPrices[4]));
  EXPECT_TRUE(shop.buy->activeSelf() && shop.weaponPriceParent->activeSelf());
  EXPECT_FALSE(shop.equiped->activeSelf());
  EXPECT_FLOAT_EQ(shop.damage->value, static_cast<float>(shop.damageStat[4]));
  EXPECT_EQ(text(shop.specsValue[2]), std::to_string(shop.rangeStat[4]));
  for (size_t i = 0; i < n; ++i) {
    EXPECT_EQ(shop.weapons[i]->activeSelf(), i == 4);
    EXPECT_EQ(shop.selectedBorder[i]->activeSelf(), i == 4);
  }
}

TEST_F(Weapon_ManagerTest, BuyingTakesThePriceOnlyWhenTheCoinsCoverItAndDoesNotEquip) {
  struct Case {
    int cash;
    bool bought;
    // The price is 3000, so the first and third cases sit on either side of the limit. Taking the
    // price from INT_MIN would overflow, so the comparison has to come first.
    int left;
  } cases[] = {{3000, true, 0}, {3100, true, 100}, {2999, false, 2999}, {-5, false, -5}, {INT_MIN, false, INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    // Each case needs a fresh store, or the weapon bought in the first case would still be owned
    // in the third.
    EngineFixture::SetUp();
    setInt("Cash", c.cash);
    Weapon_Manager& shop = openShop();
    ASSERT_EQ(shop.weaponPrices[2], 3000);
    ASSERT_TRUE(tap("Weapon 2"));
    ASSERT_TRUE(tap("Buy"));
    EXPECT_EQ(getInt("Cash"), c.left);
    EXPECT_EQ(hasKey("WeaponIsUnlock2"), c.bought);
    EXPECT_FALSE(hasKey("Weapon"));
    EXPECT_EQ(shop.equiped->activeSelf(), c.bought);
    EXPECT_EQ(shop.locks[2]->activeSelf(), !c.bought);
    // Not enough: the notice shows from the next frame for two seconds.
    frames(1);
    EXPECT_EQ(shop.notEnoughCash->activeSelf(), !c.bought);
    seconds(2.1f);
    EXPECT_FALSE(shop.notEnoughCash->activeSelf());
    if (c.bought) {
      // A bought weapon is marked with 10, while weapon 0 is marked with 5 at each start.
      EXPECT_EQ(getInt("WeaponIsUnlock2"), 10);
    }
  }
}

TEST_F(Weapon_ManagerTest, EquipStoresTheWeaponAndLeadsToTheModeSelection) {
  setInt("WeaponIsUnlock5", 10);
  Weapon_Manager& shop = openShop();
  ASSERT_TRUE(tap("Weapon 5"));
  // Owned but not yet equipped, so the marker is still off.
  EXPECT_FALSE(shop.equippedMarker->activeSelf());
  ASSERT_TRUE(tap("Equip"));
  EXPECT_EQ(getInt("Weapon"), 5);
  EXPECT_TRUE(shop.equippedMarker->activeSelf());
  EXPECT_EQ(shownPanel(*MenuManager::Instance()), MenuManager::AfterEquipPanel);
  frames(1);
  EXPECT_FALSE(shop.parentObject->activeSelf());
  // A weapon the store does not hold is never equipped.
  shop.CustomSelect(6);
  // Weapon 6 is selected but not owned, so Equip must leave the stored 5 alone.
  shop.Equip();
  EXPECT_EQ(getInt("Weapon"), 5);
  // A stored index outside the shop shows weapon 0.
  shop.CustomSelect(99);
  EXPECT_EQ(shop.currentWeaponIndex(), 0);
}

TEST_F(Weapon_ManagerTest, ACoinBalanceNearTheLimitNeitherWrapsOnARewardNorBuysTwice) {
  setInt("Cash", INT_MAX - 10);
  // The plain sum would be INT_MAX + 190, which an int cannot hold, so the result stops at
  // INT_MAX.
  EXPECT_EQ(GameKeys::add(GameKeys::Cash, 200), INT_MAX);
  // Nothing spends below zero, so a negative balance is a damaged store and reads as none.
  setInt("Cash", INT_MIN + 10);
  EXPECT_EQ(GameKeys::add(GameKeys::Cash, -200), 0);
  setInt("Cash", INT_MAX);
  Weapon_Manager& shop = openShop();
  ASSERT_TRUE(tap("Weapon 6"));
  ASSERT_TRUE(tap("Buy"));
  EXPECT_EQ(getInt("Cash"), INT_MAX - shop.weaponPrices[6]);
  // Called directly, since the shop hides the Buy button for an owned weapon.
  shop.BuyWeapon();  // owned now: nothing more is taken
  EXPECT_EQ(getInt("Cash"), INT_MAX - shop.weaponPrices[6]);
}

}  // namespace
}  // namespace front_end::test
