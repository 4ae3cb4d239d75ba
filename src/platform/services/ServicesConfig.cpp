/*
 * Builds the service settings from JSON, starting from the struct's defaults and overwriting the
 * fields that are present. parse goes through the ads, analytics, links and review sections, and a
 * missing section is replaced by an empty object, so reading from it changes nothing. A wrong type
 * or a failed range check throws ContentError, so the caller never receives a half-filled result.
 * load adds the case of an absent file.
 */
#include "platform/services/ServicesConfig.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {

using nlohmann::json;

// Reads `key` of `object` into `out` when present; a value of the wrong type names its path.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}
  template <class T>
  void get(const json& object, const char* key, const std::string& path, T& out) const {
    // A parent that is not an object counts as a missing key, so out keeps its default.
    if (!object.is_object() || !object.contains(key)) return;
    try {
      out = object.at(key).get<T>();
    } catch (const json::exception&) {
      // The path ends in a dot so the key can follow directly. A fillRate of "high" gives:
      // services.json: ads.primary.fillRate: "high" is not a number.
      throw ContentError(file_ + ": " + path + key + ": " + object.at(key).dump() + " is not a " + kind<T>());
    }
  }
  void rate(const json& object, const char* key, const std::string& path, float& out) const {
    get(object, key, path, out);
    // Also runs when the key is absent, so the default already in out has to lie within 0..1 as
    // well.
    if (out < 0.0f || out > 1.0f) throw ContentError(file_ + ": " + path + key + ": must lie in 0..1");
  }

 private:
  // Any type other than bool and string is reported as a number, so reading a new kind of value
  // needs its own branch here.
  template <class T>
  static const char* kind() {
    if constexpr (std::is_same_v<T, bool>) return "true/false";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else return "number";
  }
  std::string file_;
};

void readUnits(const Reader& r, const json& j, const std::string& path, AdUnitIds& out) {
  r.get(j, "appOpen", path, out.appOpen);
  r.get(j, "bannerTop", path, out.bannerTop);
  r.get(j, "bannerBottom", path, out.bannerBottom);
  r.get(j, "interstitial", path, out.interstitial);
  r.get(j, "rewarded", path, out.rewarded);
}

// initialiseSeconds and unattended have no key here and keep their defaults.
void readHouse(const Reader& r, const json& j, const std::string& path, HouseNetworkSettings& out) {
  r.rate(j, "fillRate", path, out.fillRate);
  r.get(j, "loadSeconds", path, out.loadSeconds);
  r.get(j, "rewardedSeconds", path, out.rewardedSeconds);
  r.get(j, "interstitialSeconds", path, out.interstitialSeconds);
}

}  // namespace

ServicesConfig ServicesConfig::parse(const std::string& text, const std::string& file) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    throw ContentError(file + ": not valid JSON: " + e.what());
  }
  const Reader r(file);
  ServicesConfig c;
  // The section references below may bind to this object, so it has to live as long as they do.
  const json none = json::object();
  const json& ads = doc.contains("ads") ? doc["ads"] : none;
  r.get(ads, "enabled", "ads.", c.adsEnabled);
  r.get(ads, "testMode", "ads.", c.testMode);
  // ads is const, and operator[] on a const object requires the key to exist, hence the contains
  // test before each lookup.
  const json& primary = ads.contains("primary") ? ads["primary"] : none;
  readUnits(r, primary, "ads.primary.", c.units);
  // Without a test section testUnits stays empty; the normal units are not copied into it.
  if (primary.contains("test")) readUnits(r, primary["test"], "ads.primary.test.", c.testUnits);
  readHouse(r, primary, "ads.primary.", c.primaryHouse);
  const json& fallback = ads.contains("fallback") ? ads["fallback"] : none;
  r.get(fallback, "gameId", "ads.fallback.", c.fallbackGameId);
  r.get(fallback, "testGameId", "ads.fallback.", c.fallbackTestGameId);
  r.get(fallback, "interstitialPlacement", "ads.fallback.", c.interstitialPlacement);
  r.get(fallback, "rewardedPlacement", "ads.fallback.", c.rewardedPlacement);
  readHouse(r, fallback, "ads.fallback.", c.fallbackHouse);
  c.fallbackHouse.name = "fallback";
  // The primary keeps the default seed of 1, so a different one gives the two networks separate
  // fill sequences.
  c.fallbackHouse.seed = 2;
  if (ads.contains("cards") && ads["cards"].is_array()) {
    for (const json& card : ads["cards"]) {
      HouseAdCard k;
      // A card without a title or body is still added, with that text left empty.
      r.get(card, "title", "ads.cards[].", k.title);
      r.get(card, "body", "ads.cards[].", k.body);
      c.primaryHouse.cards.push_back(k);
    }
    // Copied after the loop so that the fallback gets the full list.
    c.fallbackHouse.cards = c.primaryHouse.cards;
  }
  const json& analytics = doc.contains("analytics") ? doc["analytics"] : none;
  r.get(analytics, "maxLogBytes", "analytics.", c.eventLogMaxBytes);
  r.get(analytics, "keepFiles", "analytics.", c.eventLogKeepFiles);
  // 1024 itself passes, and the check below accepts 0 kept files.
  if (c.eventLogMaxBytes < 1024) throw ContentError(file + ": analytics.maxLogBytes: must be at least 1024");
  if (c.eventLogKeepFiles < 0) throw ContentError(file + ": analytics.keepFiles: must not be negative");
  const json& links = doc.contains("links") ? doc["links"] : none;
  r.get(links, "storePage", "links.", c.storePage);
  r.get(links, "developerPage", "links.", c.developerPage);
  r.get(links, "privacyPage", "links.", c.privacyPage);
  const json& review = doc.contains("review") ? doc["review"] : none;
  r.get(review, "fromStart", "review.", c.reviewFromStart);
  return c;
}

ServicesConfig ServicesConfig::load(Engine& engine) {
  if (!std::filesystem::exists(engine.assets().resolve(kFile))) {
    // Only a missing file turns ads off here. An existing file that does not mention them leaves
    // adsEnabled at true.
    ServicesConfig off;
    off.adsEnabled = false;
    return off;
  }
  return parse(engine.assets().readText(kFile), kFile);
}

std::string ServicesConfig::storePageFor(const std::string& identifier) const {
  std::string page = storePage;
  // Replaces the first mark only, and 4 is its length: "app/{id}" with "x.y" gives "app/x.y". A
  // page without the mark comes back unchanged.
  const auto at = page.find("{id}");
  if (at != std::string::npos) page.replace(at, 4, identifier);
  return page;
}

}  // namespace engine
