/*
 * Keeps two process-wide tables, byte spans by name and strings by number, which the Register
 * functions fill and the lookups read. A missing name gives an empty optional, a missing number an
 * exception.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"

namespace zorv {

// Has no members because only the address of its one instance serves, as the handle.
struct TModuleInstance {};

namespace {

TModuleInstance Executable;

// Registration and lookup both fold names here, so Icons and ICONS share one entry.
std::string ResourceKey(std::string_view Name) {
  std::string Key(Name);
  std::transform(Key.begin(), Key.end(), Key.begin(),
                 [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
  return Key;
}

// Built on first call, so a registration made during static initialisation of another source file
// finds the map ready.
std::map<std::string, std::span<const uint8_t>>& Resources() {
  static std::map<std::string, std::span<const uint8_t>> Table;
  return Table;
}

std::map<int, std::string>& StringResources() {
  static std::map<int, std::string> Table;
  return Table;
}

}  // namespace

const HINSTANCE HInstance = &Executable;

void RegisterResource(std::string_view Name, std::span<const uint8_t> Bytes) {
  Resources()[ResourceKey(Name)] = Bytes;
}

std::optional<std::span<const uint8_t>> FindResource(std::string_view Name) {
  const auto& Table = Resources();
  const auto It = Table.find(ResourceKey(Name));
  if (It == Table.end())
    return std::nullopt;
  return It->second;
}

void RegisterStringResource(int Id, std::string_view Text) {
  StringResources()[Id] = std::string(Text);
}

std::string LoadResString(int Id) {
  const auto& Table = StringResources();
  const auto It = Table.find(Id);
  if (It == Table.end())
    throw EResNotFound(Format("Resource string %d not found", {int64_t{Id}}));
  return It->second;
}

}  // namespace zorv
