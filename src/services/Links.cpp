/*
 * Turns button messages into StoreLinks calls: three of them open a page, while Share passes on a
 * text built at that moment from the product name and the store page.
 */
#include "services/Links.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Application.h"
#include "services/StoreLinks.h"

void Links::reflect(engine::TypeBuilder<Links>& t) {
  t.message("Rate", &Links::Rate).message("Share", &Links::Share).message("More", &Links::More).message("Policy", &Links::Policy);
}

std::string Links::shareText() {
  std::string product = engine::Application::productName();
  // The lambda takes unsigned char because toupper is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(product.begin(), product.end(), product.begin(), [](unsigned char c) { return std::toupper(c); });
  // The players' text, spelling included.
  return "I AM PLAYING " + product + " GAME, Downlaod it From : " + StoreLinks::appPage();
}

void Links::Rate() { StoreLinks::open(StoreLinks::appPage()); }
void Links::Share() { StoreLinks::share("Share", shareText()); }
void Links::More() { StoreLinks::open(StoreLinks::developerPage()); }
void Links::Policy() { StoreLinks::open(StoreLinks::privacyPage()); }

GF_REGISTER_COMPONENT(Links, "Links");
