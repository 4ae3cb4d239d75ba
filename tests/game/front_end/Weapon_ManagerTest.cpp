/*
 * Opens the menu, taps its way into the weapon shop and compares the shop's state with stored
 * preferences and shipped JSON content. Preferences carry a test's setup into the shop, so they
 * are written before openShop brings the menu up. The JSON helpers follow a weapon slot from the
 * player template to its gun file and on to its fire clips, which gives expected values
 * independent of the shop. Purchases and equipping are then judged by the keys they leave behind
 * as well as by the widgets on screen.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/core/Reflection.h"

#include "game_flow/GameKeys.h"
#include "platform/store/Prefs.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextureStore.h"
#include "platform/ui/RectTransform.h"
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
    // Written before the menu opens, so the menu comes up with the tutorial already marked as
    // done.
    setString("Tutorial", "Done");
    MenuManager& menu = openMenu();
    EXPECT_TRUE(tap("Shop"));
    EXPECT_EQ(shownPanel(menu), MenuManager::ShopPanel);
    frames(1);
    Weapon_Manager* shop = Weapon_Manager::Instance();
    // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
    // returning void and this one returns a reference.
    EXPECT_TRUE(shop && shop->parentObject->activeInHierarchy());
    return *shop;
  }
  // The label must carry a Text component, as the lookup result is dereferenced directly.
  static std::string text(const UiTextRef& label) { return label->getComponent<engine::Text>()->text; }
};

/// A shipped content file as JSON.
engine::Json contentJson(const std::string& path) {
  std::ifstream in(std::string(GF_CONTENT_DIR) + "/" + path);
  return engine::Json::parse(in);
}

/// The JSON object named `name` anywhere below `node`.
const engine::Json* findNamed(const engine::Json& node, const std::string& name) {
  // Depth first, testing the node before its children, so an outer match wins over a nested one
  // and the first of several equal names is returned. The pointer refers into the tree passed in,
  // so callers keep the parsed document in a variable for as long as they use the result.
  if (node.is_object() && node.value("name", "") == name) return &node;
  if (node.is_object() || node.is_array())
    for (const auto& child : node)
      if (const engine::Json* found = findNamed(child, name)) return found;
  return nullptr;
}

// Searches only the first entry of the template's "objects" and returns the "fields" of its first
// component of that type. The reference lives as long as the document it was taken from.
const engine::Json& componentOf(const engine::Json& object, const std::string& type) {
  for (const auto& c : object.at("objects").at(0).at("components"))
    if (c.at("type") == type) return c.at("fields");
  // A reference cannot signal absence, so a missing component throws, and gtest reports the
  // exception as a failure of the running test.
  throw std::runtime_error("no " + type);
}

// The power bar is damage × rate of fire: the rate must be the one the shipped guns fire at,
// their fire clip at its speed, and the damage their pellets' together.
TEST_F(Weapon_ManagerTest, ThePowerAndDamageBarsComeFromTheShippedGuns) {
  Weapon_Manager& shop = openShop();
  const engine::Json player = contentJson("templates/player.json");
  for (int slot = 0; slot < 7; ++slot) {
    SCOPED_TRACE(slot);
    const engine::Json* holder = findNamed(player, "Weapon" + std::to_string(slot));
    ASSERT_NE(holder, nullptr);
    // The player template only names the gun's file under "template"; the gun's own numbers are in
    // that second document.
    const engine::Json gun = contentJson(holder->at("template").get<std::string>());
    const engine::Json& rifle = componentOf(gun, "machinegun");
    const engine::Json clips = contentJson(componentOf(gun, "ClipPlayer").at("clips").get<std::string>());
    float fireLength = 0.0f;
    for (const auto& clip : clips.at("clips"))
      if (clip.at("name") == rifle.at("fireAnim")) fireLength = clip.at("length").get<float>();
    // The length stays 0 when no clip carries the rifle's fireAnim name. Stopping here catches
    // that and keeps the division below from running on zero.
    ASSERT_GT(fireLength, 0.0f);
    // Playback speed shortens the clip, so shots per second are speed over length: a 0.5 s clip at
    // speed 2 gives 4.
    const float rate = rifle.at("fireAnimSpeed").get<float>() / fireLength;
    // A gun without a projectilecount fires one pellet, so its damage is taken once.
    const float damage = rifle.at("damage").get<float>() * rifle.value("projectilecount", 1);
    // Rounds to the nearest whole number first and then limits to the bar's 0 to 100. With damage
    // 30 at 4 shots a second, power is 30 * 4 / 5 = 24 and damage is 30 / 1.5 = 20; a damage of
    // 180 would give 120 and shows as 100.
    const auto bar = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 100); };
    EXPECT_EQ(shop.powerStat[slot], bar(damage * rate / 5.0f));
    EXPECT_EQ(shop.damageStat[slot], bar(damage / 1.5f));
  }
}

TEST_F(Weapon_ManagerTest, AFreshInstallOwnsWeaponZeroOnlyAndEveryListCoversEveryWeapon) {
  setInt("WeaponIsUnlock0", 77);  // whatever it held, every start writes 5
  Weapon_Manager& shop = openShop();
  EXPECT_EQ(getInt("WeaponIsUnlock0"), 5);
  const size_t n = shop.weaponNames.size();
  // Fatal, because the fixed indexes used further down, such as weapon 4, rely on this size.
  ASSERT_EQ(n, 7u);
  // These lists run in parallel and share the weapon index, so one that is shorter would be read
  // past its end for the last weapons.
  for (size_t size : {shop.weapons.size(), shop.powerStat.size(), shop.damageStat.size(), shop.gripStat.size(),
                      shop.rangeStat.size(), shop.weaponPrices.size(), shop.selectedBorder.size(), shop.locks.size()})
    EXPECT_EQ(size, n);
  ASSERT_GE(shop.specsValue.size(), 3u);
  EXPECT_EQ(text(shop.weaponsNameText), "SCOUT CARBINE");
  EXPECT_TRUE(shop.equiped->activeSelf());
  EXPECT_FALSE(shop.buy->activeSelf());
  EXPECT_FALSE(shop.weaponPriceParent->activeSelf());
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(shop.locks[i]->activeSelf(), i != 0) << "lock " << i;
  // Prices must rise strictly from weapon 1 on; two equal neighbours fail.
  for (size_t i = 1; i < n; ++i) EXPECT_GT(shop.weaponPrices[i], shop.weaponPrices[i - 1]);

  // Selecting a locked weapon previews it: its name, price and stats appear with the buy button in
  // place of the equipped marker.
  ASSERT_TRUE(tap("Weapon 4"));
  EXPECT_EQ(shop.currentWeaponIndex(), 4);
  EXPECT_EQ(text(shop.weaponsNameText), "TEMPEST AR");
  EXPECT_EQ(text(shop.weaponPrice), std::to_string(shop.weaponPrices[4]));
  EXPECT_TRUE(shop.buy->activeSelf() && shop.weaponPriceParent->activeSelf());
  EXPECT_FALSE(shop.equiped->activeSelf());
  EXPECT_FLOAT_EQ(shop.damage->value, static_cast<float>(shop.damageStat[4]));
  EXPECT_EQ(text(shop.specsValue[2]), std::to_string(shop.rangeStat[4]));
  // Exactly one model and one border may be active, so the selection must also switch off those of
  // weapon 0.
  for (size_t i = 0; i < n; ++i) {
    EXPECT_EQ(shop.weapons[i]->activeSelf(), i == 4);
    EXPECT_EQ(shop.selectedBorder[i]->activeSelf(), i == 4);
  }
}

// Every card's name fits its label at the shipped size (the menu's canvas is drawn at the
// 1280x720 reference, one pixel a unit), and every bar shows its number, power included.
TEST_F(Weapon_ManagerTest, CardNamesFitAndEveryStatShowsItsNumber) {
  Weapon_Manager& shop = openShop();
  engine::TextureStore store;
  std::string error;
  auto atlas = engine::GlyphAtlas::create(store, GF_FONT_PATH, &error, 512);
  ASSERT_TRUE(atlas) << error;
  for (size_t i = 0; i < shop.weaponNames.size(); ++i) {
    SCOPED_TRACE(shop.weaponNames[i]);
    engine::GameObject* card = engine::find("Weapon " + std::to_string(i));
    ASSERT_NE(card, nullptr);
    engine::Transform* name = card->transform()->findDeep("Name");
    ASSERT_NE(name, nullptr);
    const auto* label = name->gameObject()->getComponent<engine::Text>();
    const auto* rect = name->gameObject()->getComponent<engine::RectTransform>();
    ASSERT_TRUE(label && rect);
    // Measures with the shipped font at the label's own size, so a longer name, a larger size or
    // another font can each make the check fail.
    const glm::vec2 drawn = atlas->measure(label->text, label->fontSize);
    EXPECT_LE(drawn.x, rect->sizeDelta.x) << label->text << " at " << label->fontSize;
    EXPECT_LE(drawn.y, rect->sizeDelta.y);
    const auto* cardRect = card->getComponent<engine::RectTransform>();
    ASSERT_NE(cardRect, nullptr);
    // The label must also fit its card, otherwise a text that fits the label could still stick out
    // of the card.
    EXPECT_LE(rect->sizeDelta.x, cardRect->sizeDelta.x);
  }
  ASSERT_EQ(shop.specsValue.size(), 4u);
  ASSERT_TRUE(tap("Weapon 5"));
  // Entry 3 is the power number. It must be active through all its parents, since a filled label
  // under a hidden parent would not be seen.
  EXPECT_TRUE(shop.specsValue[3]->activeInHierarchy());
  EXPECT_EQ(text(shop.specsValue[3]), std::to_string(shop.powerStat[5]));
}

// The stage and every card show the gun built from the parts of the model it is played with.
TEST_F(Weapon_ManagerTest, PreviewsAreBuiltFromTheShippedGunsParts) {
  Weapon_Manager& shop = openShop();
  const engine::Json player = contentJson("templates/player.json");
  for (int slot = 0; slot < 7; ++slot) {
    SCOPED_TRACE(slot);
    const engine::Json* holder = findNamed(player, "Weapon" + std::to_string(slot));
    ASSERT_NE(holder, nullptr);
    const engine::Json gun = contentJson(holder->at("template").get<std::string>());
    engine::GameObject* card = engine::find("Weapon " + std::to_string(slot));
    ASSERT_NE(card, nullptr);
    // Both the large stage model and the small picture on the card are held to the same rule.
    for (engine::Transform* art : {shop.weapons[static_cast<size_t>(slot)]->transform(), card->transform()->find("Art")}) {
      ASSERT_NE(art, nullptr);
      ASSERT_GE(art->childCount(), 6) << "a gun of parts, not a few blocks";
      for (int k = 0; k < art->childCount(); ++k) {
        const std::string& part = art->child(k)->gameObject()->name();
        // The part's name may sit at any depth of the gun's document, as findNamed searches the
        // whole tree.
        EXPECT_NE(findNamed(gun, part), nullptr) << part << " is not a part of the shipped gun";
      }
    }
  }
}

TEST_F(Weapon_ManagerTest, BuyingTakesThePriceOnlyWhenTheCoinsCoverItAndDoesNotEquip) {
  // The price is 3000, so 3000 is the exact limit and leaves 0, while 2999 is one short and stays
  // untouched. INT_MIN covers the subtraction: taking 3000 from it would overflow an int, so the
  // balance has to be compared before anything is deducted.
  struct Case {
    int cash;
    bool bought;
    int left;
  } cases[] = {{3000, true, 0}, {3100, true, 100}, {2999, false, 2999}, {-5, false, -5}, {INT_MIN, false, INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    // Each case needs an empty store: the 2999 case expects no unlock key although the two before
    // it bought the same weapon.
    EngineFixture::SetUp();
    setInt("Cash", c.cash);
    Weapon_Manager& shop = openShop();
    ASSERT_EQ(shop.weaponPrices[2], 3000);
    ASSERT_TRUE(tap("Weapon 2"));
    ASSERT_TRUE(tap("Buy"));
    EXPECT_EQ(getInt("Cash"), c.left);
    EXPECT_EQ(hasKey("WeaponIsUnlock2"), c.bought);
    // Buying must leave the equipped weapon's key unwritten; storing it is Equip's job.
    EXPECT_FALSE(hasKey("Weapon"));
    EXPECT_EQ(shop.equiped->activeSelf(), c.bought);
    EXPECT_EQ(shop.locks[2]->activeSelf(), !c.bought);
    // Not enough: the notice shows from the next frame for two seconds.
    frames(1);
    EXPECT_EQ(shop.notEnoughCash->activeSelf(), !c.bought);
    seconds(2.1f);
    EXPECT_FALSE(shop.notEnoughCash->activeSelf());
    if (c.bought) {
      // A bought weapon is stored as 10, whereas weapon 0 gets 5 at start.
      EXPECT_EQ(getInt("WeaponIsUnlock2"), 10);
    }
  }
}

TEST_F(Weapon_ManagerTest, EquipStoresTheWeaponAndLeadsToTheModeSelection) {
  // The same value a purchase stores, so weapon 5 counts as owned without spending coins.
  setInt("WeaponIsUnlock5", 10);
  Weapon_Manager& shop = openShop();
  ASSERT_TRUE(tap("Weapon 5"));
  EXPECT_FALSE(shop.equippedMarker->activeSelf());
  ASSERT_TRUE(tap("Equip"));
  EXPECT_EQ(getInt("Weapon"), 5);
  EXPECT_TRUE(shop.equippedMarker->activeSelf());
  EXPECT_EQ(shownPanel(*MenuManager::Instance()), MenuManager::AfterEquipPanel);
  // The shop is checked as hidden only after a frame has passed since the panel change.
  frames(1);
  EXPECT_FALSE(shop.parentObject->activeSelf());
  // A weapon the store does not hold is never equipped.
  shop.CustomSelect(6);
  shop.Equip();
  EXPECT_EQ(getInt("Weapon"), 5);
  // A stored index outside the shop shows weapon 0.
  shop.CustomSelect(99);
  EXPECT_EQ(shop.currentWeaponIndex(), 0);
}

TEST_F(Weapon_ManagerTest, ACoinBalanceNearTheLimitNeitherWrapsOnARewardNorBuysTwice) {
  setInt("Cash", INT_MAX - 10);
  // The sum would pass INT_MAX by 190, so the addition has to stop at the limit instead of
  // wrapping to a negative balance.
  EXPECT_EQ(GameKeys::add(GameKeys::Cash, 200), INT_MAX);
  // Nothing spends below zero, so a negative balance is a damaged store and reads as none.
  setInt("Cash", INT_MIN + 10);
  EXPECT_EQ(GameKeys::add(GameKeys::Cash, -200), 0);
  setInt("Cash", INT_MAX);
  Weapon_Manager& shop = openShop();
  ASSERT_TRUE(tap("Weapon 6"));
  ASSERT_TRUE(tap("Buy"));
  EXPECT_EQ(getInt("Cash"), INT_MAX - shop.weaponPrices[6]);
  shop.BuyWeapon();  // owned now: nothing more is taken
  // The remaining balance would cover the price again, so it is ownership and not a lack of coins
  // that stops the second purchase.
  EXPECT_EQ(getInt("Cash"), INT_MAX - shop.weaponPrices[6]);
}

}  // namespace
}  // namespace front_end::test
