#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <functional>

#include "platform/data/Table.h"
#include "tests/platform/data/LiveFollowCases.h"
#include "tests/platform/data/RandomFollowSteps.h"

namespace tests {

// The seed of a randomized test: ZORV_TEST_SEED when set, else Default; printed, so that a
// failure can be run again.
inline uint32_t TestSeed(uint32_t Default) {
  const char* Given = std::getenv("ZORV_TEST_SEED");
  const uint32_t Seed = Given ? static_cast<uint32_t>(std::strtoul(Given, nullptr, 10)) : Default;
  std::cout << "seed " << Seed << " (set ZORV_TEST_SEED to run another)" << std::endl;
  return Seed;
}

// The rows of the table "items" in key order, as a fresh query gives them.
using TItemRows = std::vector<std::pair<int64_t, std::string>>;

// What a table following "items" shows: "RecNo of RecordCount: Id Val".
inline std::string ShownBy(const zorv::TTable& Follower) {
  const std::string Place =
      std::to_string(Follower.GetRecNo()) + " of " + std::to_string(Follower.GetRecordCount());
  if (Follower.IsEmpty())
    return Place;
  return Place + ": " +
         std::to_string(static_cast<int64_t>(Follower.FieldByName("Id")->GetAsFloat())) + " " +
         Follower.FieldByName("Val")->GetAsString();
}

// The key of the record a follower stands on, none on an empty table.
inline std::optional<int64_t> CurrentId(const zorv::TTable& Follower) {
  if (Follower.IsEmpty())
    return std::nullopt;
  return static_cast<int64_t>(Follower.FieldByName("Id")->GetAsFloat());
}

// What a follower that stood on the record Before should show once it took in the commits that
// left Rows: that record, or the next one when it went away, or else the new last one; the first
// when it stood on none.
inline std::string ExpectedView(const TItemRows& Rows, std::optional<int64_t> Before) {
  const std::string Count = std::to_string(Rows.size());
  if (Rows.empty())
    return "0 of 0";
  size_t Place = 0;
  if (Before) {
    while (Place < Rows.size() && Rows[Place].first < *Before)
      ++Place;
    Place = std::min(Place, Rows.size() - 1);
  }
  return std::to_string(Place + 1) + " of " + Count + ": " + std::to_string(Rows[Place].first) +
         " " + Rows[Place].second;
}

// A follower's own write or move, which the others take in with the next step.
inline void FollowerActs(zorv::TTable& Follower, TRandomSteps& Random, int& OwnWrites) {
  if (Follower.IsEmpty())
    return;
  switch (Random.Below(3)) {
    case 0:
      Follower.Edit();
      Follower.FieldByName("Val")->SetAsString("own" + std::to_string(++OwnWrites));
      Follower.Post();
      break;
    case 1:
      Follower.Delete();
      break;
    default:
      Follower.MoveBy(Random.Below(21) - 10);
  }
}

// Runs Steps random steps of Writers writers on "items" (Write runs a writer's script; the
// largest insert adds BulkRows rows), each
// step now and then after a follower's own write or move and now and then in a burst of three
// taken in at once, and asserts after each that every follower of Followers shows the count, the
// place and the values that a fresh query (FreshRows) gives for the record it stood on.
inline void RunRandomFollow(uint32_t Seed, int Steps, int Writers, const std::string& DeleteAll,
                            int BulkRows, const std::vector<zorv::TTable*>& Followers,
                            const std::function<void(int, const std::string&)>& Write,
                            const std::function<TItemRows()>& FreshRows) {
  TRandomSteps Random(Seed, Writers, DeleteAll, BulkRows);
  int OwnWrites = 0;
  for (int Step = 0; Step < Steps; ++Step) {
    if (Random.Below(4) == 0)
      FollowerActs(
          *Followers[static_cast<size_t>(Random.Below(static_cast<int>(Followers.size())))], Random,
          OwnWrites);
    std::vector<std::optional<int64_t>> Before;
    for (const zorv::TTable* Follower : Followers)
      Before.push_back(CurrentId(*Follower));
    std::string Done;
    for (int Burst = Random.Below(5) == 0 ? 3 : 1; Burst > 0; --Burst) {
      std::vector<int64_t> Ids;
      for (const auto& Row : FreshRows())
        Ids.push_back(Row.first);
      const TRandomStep Next = Random.Next(Ids);
      Write(Next.Writer, Next.Sql);
      Done += (Done.empty() ? "" : ", ") + Next.What;
    }
    const TItemRows Rows = FreshRows();
    for (size_t F = 0; F < Followers.size(); ++F) {
      const std::string Expected = ExpectedView(Rows, Before[F]);
      ASSERT_TRUE(EventsBring([&] { return ShownBy(*Followers[F]) == Expected; }))
          << "seed " << Seed << ", step " << Step << " (" << Done << "): follower " << F
          << " shows '" << ShownBy(*Followers[F]) << "', a fresh query gives '" << Expected << "'";
    }
  }
}

}  // namespace tests
