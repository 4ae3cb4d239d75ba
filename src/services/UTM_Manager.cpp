/*
 * Connects the promotion buttons to StoreLinks, with the share text prepared at start and the page
 * addresses looked up at each press.
 */
#include "services/UTM_Manager.h"

#include "services/StoreLinks.h"

void UTM_Data::reflect(engine::RecordBuilder<UTM_Data>& r) { r.field("links", &UTM_Data::links); }

void UTM_Manager::reflect(engine::TypeBuilder<UTM_Manager>& t) {
  t.field("container", &UTM_Manager::container)
      .message("Share", &UTM_Manager::Share)
      .message("RateUs", &UTM_Manager::RateUs)
      .message("More", &UTM_Manager::More);
}

// The store address serves as both subject and text. Before start() has run, Share would pass two
// empty strings.
void UTM_Manager::start() { subject = shareMessage = StoreLinks::appPage(); }

void UTM_Manager::Share() { StoreLinks::share(subject, shareMessage); }
void UTM_Manager::RateUs() { StoreLinks::open(StoreLinks::appPage()); }
void UTM_Manager::More() { StoreLinks::open(StoreLinks::developerPage()); }

GF_REGISTER_COMPONENT(UTM_Manager, "UTM_Manager");
