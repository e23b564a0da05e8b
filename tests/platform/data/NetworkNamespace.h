#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tests {

// A network namespace of the test's own, linked to the test program's namespace by a veth pair
// with an address at each end, so that what runs in it is reached over a link that the test can
// cut: the namespace's end goes down and whatever either side sends is lost without a word, as
// behind a broken cable or a switched-off router; no side is told. The namespace and the pair
// are removed with the object, also when the test fails. Names and addresses come from the
// test's process id, so that test programs running at once do not meet.
//
// Making them needs CAP_NET_ADMIN and CAP_SYS_ADMIN (root) and the program ip of iproute2;
// Unavailable says why a test cannot have them.
class TNetworkNamespace {
 public:
  // Makes the namespace and the link, up; raises std::runtime_error with ip's reason when it
  // cannot.
  TNetworkNamespace();
  ~TNetworkNamespace();
  TNetworkNamespace(const TNetworkNamespace&) = delete;
  TNetworkNamespace& operator=(const TNetworkNamespace&) = delete;

  // Empty when this process may make a namespace; else why not, for a skipped test to say.
  static std::string Unavailable();

  // The namespace's name, for "ip netns exec".
  const std::string& GetName() const { return FName; }
  // The address of the link's end inside the namespace, and of the end outside it.
  const std::string& GetInsideAddress() const { return FInsideAddress; }
  const std::string& GetOutsideAddress() const { return FOutsideAddress; }

  // Sets the namespace's end of the link down, or up again.
  void Cut();
  void Restore();

 private:
  // Runs ip with Arguments; raises std::runtime_error with its output when it fails.
  void RunIp(const std::vector<std::string>& Arguments) const;
  // Removes the pair and the namespace, whatever of them exists.
  void Remove() const;

  std::string FName;
  std::string FOutsideInterface;
  std::string FInsideInterface;
  std::string FOutsideAddress;
  std::string FInsideAddress;
  std::filesystem::path FOutput;
};

}  // namespace tests
