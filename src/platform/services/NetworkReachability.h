#pragma once

struct ifaddrs;

namespace engine {

/// Whether the machine has a way out to a network: some interface other than loopback is up,
/// running and has an IPv4 or IPv6 address. It says nothing of what lies beyond, which is all
/// a phone's reachability says too.
namespace NetworkReachability {
bool anyNetworkUp();
/// The same test over an interface list (getifaddrs' form).
bool anyNetworkUp(const ifaddrs* interfaces);
}  // namespace NetworkReachability

}  // namespace engine
