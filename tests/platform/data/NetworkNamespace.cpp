/*
 * Builds and tears down a veth link into a separate network namespace by running the ip program.
 * The constructor fixes the names and addresses before its first command, since every later
 * command, including the cleanup, uses them. Cutting and restoring only switch the inner end of
 * the pair, so the namespace and what runs in it stay. Setup commands raise on failure, while
 * removal ignores failures.
 */
#include "tests/platform/data/NetworkNamespace.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "tests/platform/data/ProgramRun.h"

namespace tests {

namespace {

namespace fs = std::filesystem;

// The capabilities that making a namespace and its link takes (linux/capability.h).
constexpr int CapNetAdmin = 12;
constexpr int CapSysAdmin = 21;

// Tests one bit of the hexadecimal effective mask: 201000 has bits 12 and 21 set, so both
// capabilities are found. Without a CapEff line the answer is false.
bool HasCapability(int Capability) {
  std::ifstream Status("/proc/self/status");
  for (std::string Line; std::getline(Status, Line);)
    if (Line.starts_with("CapEff:"))
      return (std::stoull(Line.substr(7), nullptr, 16) >> Capability) & 1;
  return false;
}

// The address Offset after the start of a /30 network of 198.18.0.0/15, the range set aside
// for tests of networks, chosen by the process id.
std::string AddressOfThisProcess(uint32_t Offset) {
  const uint32_t Network = 0xC6120000u + (static_cast<uint32_t>(getpid()) % 32768u) * 4u;
  in_addr Address{htonl(Network + Offset)};
  char Text[INET_ADDRSTRLEN];
  return inet_ntop(AF_INET, &Address, Text, sizeof(Text));
}

}  // namespace

std::string TNetworkNamespace::Unavailable() {
  if (!HasCapability(CapNetAdmin) || !HasCapability(CapSysAdmin))
    return "making a network namespace needs CAP_NET_ADMIN and CAP_SYS_ADMIN: run the test as "
           "root";
  if (!RunProgram({"ip", "-V"}, "/dev/null"))
    return "making a network namespace needs the program ip (the package iproute2, which "
           "scripts/common.sh installs)";
  return "";
}

TNetworkNamespace::TNetworkNamespace() {
  const std::string Id = std::to_string(getpid());
  FName = "zorv-link-" + Id;
  FOutsideInterface = "zorv" + Id + "o";
  FInsideInterface = "zorv" + Id + "i";
  FOutsideAddress = AddressOfThisProcess(1);
  FInsideAddress = AddressOfThisProcess(2);
  FOutput = fs::temp_directory_path() / (FName + ".out");
  try {
    RunIp({"netns", "add", FName});
    // The peer is created directly inside the namespace, which must therefore exist already.
    RunIp({"link", "add", FOutsideInterface, "type", "veth", "peer", "name", FInsideInterface,
           "netns", FName});
    RunIp({"address", "add", FOutsideAddress + "/30", "dev", FOutsideInterface});
    RunIp({"link", "set", FOutsideInterface, "up"});
    RunIp({"-n", FName, "address", "add", FInsideAddress + "/30", "dev", FInsideInterface});
    RunIp({"-n", FName, "link", "set", "lo", "up"});
    Restore();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so a half-made link is
    // removed here.
    Remove();
    throw;
  }
}

TNetworkNamespace::~TNetworkNamespace() {
  Remove();
}

void TNetworkNamespace::Cut() {
  RunIp({"-n", FName, "link", "set", FInsideInterface, "down"});
}

void TNetworkNamespace::Restore() {
  // Setting an interface down keeps its IPv4 address, so setting it up is enough.
  RunIp({"-n", FName, "link", "set", FInsideInterface, "up"});
}

void TNetworkNamespace::RunIp(const std::vector<std::string>& Arguments) const {
  std::vector<std::string> Words = {"ip"};
  Words.insert(Words.end(), Arguments.begin(), Arguments.end());
  if (RunProgram(Words, FOutput))
    return;
  std::string Command;
  for (const std::string& Word : Words)
    Command += (Command.empty() ? "" : " ") + Word;
  throw std::runtime_error("'" + Command + "' failed: " + FileTail(FOutput));
}

void TNetworkNamespace::Remove() const {
  // Removing one end of the pair removes the other; a namespace goes once no process runs in
  // it any longer.
  RunProgram({"ip", "link", "delete", FOutsideInterface}, FOutput);
  RunProgram({"ip", "netns", "delete", FName}, FOutput);
  std::error_code Ignored;
  fs::remove(FOutput, Ignored);
}

}  // namespace tests
