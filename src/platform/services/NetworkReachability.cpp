#include "platform/services/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine::NetworkReachability {

bool anyNetworkUp(const ifaddrs* interfaces) {
  for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
    if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
    if (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6) return true;
  }
  return false;
}

bool anyNetworkUp() {
  ifaddrs* list = nullptr;
  // Without the list nothing can be said: keep the online paths rather than shut them off.
  if (getifaddrs(&list) != 0) return true;
  const bool up = anyNetworkUp(list);
  freeifaddrs(list);
  return up;
}

}  // namespace engine::NetworkReachability
