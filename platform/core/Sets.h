#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace zorv {

// A set of the ordinals of enumeration E held in the bits of Bits: bit n stands for ordinal n.
// An ordinal that does not fit in Bits is never a member.
template <class E, class Bits = uint32_t>
class TSet {
  static_assert(std::is_unsigned_v<Bits>);

 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> Items) {
    for (E Item : Items)
      Include(Item);
  }
  static constexpr TSet FromBits(Bits Value) {
    TSet Result;
    Result.FBits = Value;
    return Result;
  }

  constexpr bool Contains(E Item) const {
    const auto Ordinal = static_cast<uint64_t>(Item);
    return Ordinal < Width && (FBits >> Ordinal) & 1u;
  }
  constexpr void Include(E Item) {
    const auto Ordinal = static_cast<uint64_t>(Item);
    if (Ordinal < Width)
      FBits |= static_cast<Bits>(Bits{1} << Ordinal);
  }
  constexpr void Exclude(E Item) {
    const auto Ordinal = static_cast<uint64_t>(Item);
    if (Ordinal < Width)
      FBits &= static_cast<Bits>(~(Bits{1} << Ordinal));
  }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr Bits ToBits() const { return FBits; }

  constexpr TSet operator+(TSet Other) const { return FromBits(FBits | Other.FBits); }
  constexpr TSet operator-(TSet Other) const { return FromBits(FBits & ~Other.FBits); }
  constexpr bool operator==(const TSet&) const = default;

 private:
  static constexpr uint64_t Width = sizeof(Bits) * 8;
  Bits FBits = 0;
};

}  // namespace zorv
