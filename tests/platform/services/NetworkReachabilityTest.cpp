/*
 * Feeds hand-built interface lists to the reachability check, so the results do not depend on the
 * network of the machine running the tests. Each case is a short table of names, flags and address
 * families, which a helper turns into the linked ifaddrs list that getifaddrs would deliver.
 */
#include "platform/services/NetworkReachability.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

namespace engine {
namespace {

struct Interface {
  const char* name;
  unsigned flags;
  sa_family_t family;  // AF_UNSPEC: no address
};

bool reachable(const std::vector<Interface>& interfaces) {
  // Both vectors get their full size up front, since the list entries point into them and a later
  // reallocation would leave those pointers dangling.
  std::vector<sockaddr_storage> addresses(interfaces.size());
  std::vector<ifaddrs> list(interfaces.size());
  for (size_t i = 0; i < interfaces.size(); ++i) {
    addresses[i].ss_family = interfaces[i].family;
    list[i] = {};
    list[i].ifa_name = const_cast<char*>(interfaces[i].name);
    list[i].ifa_flags = interfaces[i].flags;
    list[i].ifa_addr = interfaces[i].family == AF_UNSPEC ? nullptr : reinterpret_cast<sockaddr*>(&addresses[i]);
    // Chains each entry to its neighbour and ends the list with null; an empty table is passed as
    // a null list.
    list[i].ifa_next = i + 1 < list.size() ? &list[i + 1] : nullptr;
  }
  return NetworkReachability::anyNetworkUp(list.empty() ? nullptr : list.data());
}

TEST(NetworkReachability, OnlyAnUpRunningInterfaceWithAnAddressBesidesLoopbackCounts) {
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  const Interface loopback{"lo", kUp | IFF_LOOPBACK, AF_INET};
  struct Case {
    const char* name;
    std::vector<Interface> interfaces;
    bool online;
  } cases[] = {
      {"nothing", {}, false},
      {"loopback alone", {loopback}, false},
      {"a cable plugged in", {loopback, {"eth0", kUp, AF_INET}}, true},
      {"IPv6 only", {loopback, {"wlan0", kUp, AF_INET6}}, true},
      {"down", {loopback, {"eth0", IFF_UP, AF_INET}}, false},
      {"no address yet", {loopback, {"eth0", kUp, AF_UNSPEC}}, false},
      {"link layer entry only", {loopback, {"eth0", kUp, AF_PACKET}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(reachable(c.interfaces), c.online) << c.name;
}

}  // namespace
}  // namespace engine
