/*
 * Starts a writer in a process of its own, kills it at a random moment and examines the database
 * file it leaves. The writer reports its steps line by line, and those lines are the measure: an
 * acknowledged post must be in the file, a finished delete must stay deleted, and a delete still
 * in flight may have gone either way. The second test applies the same idea to the making of a
 * sample database, which may be absent but not incomplete.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/data/private/SampleDatabase.h"
#include "tests/platform/data/DatabaseFixture.h"
#include "tests/platform/data/WriterProcess.h"

namespace tests {

using namespace zorv;

namespace {

// How many times a test kills its writer: ZORV_KILL_COUNT when set (200 makes a soak run),
// otherwise Default, which keeps the suite fast.
int KillCount(int Default) {
  // atoi gives 0 for text that is not a number, so such text, zero and negative values fall back
  // to Default.
  const char* Configured = std::getenv("ZORV_KILL_COUNT");
  return Configured && std::atoi(Configured) > 0 ? std::atoi(Configured) : Default;
}

// What the writer reported before it was killed.
struct TWriterReport {
  // Names remain here after their delete; the checks look in the other two sets to see what to
  // expect of them.
  std::set<std::string> Posted;
  std::set<std::string> Deleted;
  // A delete begun and not reported done: the record may or may not be there.
  std::set<std::string> Deleting;
};

// Meant to run after the kill: it reads the lines still waiting until there are none left.
void ReadReport(TWriterProcess& Writer, TWriterReport& Report) {
  for (std::string Line; Writer.ReadLine(Line);) {
    // The first character tells the step and the name begins at the third. 'P' is a post, 'd' a
    // delete begun, and another letter a delete done.
    const std::string Name = Line.substr(2);
    if (Line[0] == 'P') {
      Report.Posted.insert(Name);
    } else if (Line[0] == 'd') {
      Report.Deleting.insert(Name);
    } else {
      // A finished delete leaves the set of uncertain ones, so what remains in Deleting was cut
      // off by a kill.
      Report.Deleting.erase(Name);
      Report.Deleted.insert(Name);
    }
  }
}

// A random wait of up to MaxMicroseconds.
void WaitAWhile(std::mt19937& Random, int MaxMicroseconds) {
  // Both bounds are included, so the kill may also come at once.
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution(0, MaxMicroseconds)(Random)));
}

class CrashSafetyTest : public TDatabaseFixture {};

}  // namespace

TEST_F(CrashSafetyTest, AKilledWriterLosesNoAcknowledgedPostAndLeavesNoPartialRecord) {
  Execute("CREATE TABLE log (Name TEXT NOT NULL UNIQUE, Capital TEXT, Population INTEGER)");
  const int Kills = KillCount(20);
  // The fixed seed repeats the same waits in each run; where a kill falls still depends on the
  // machine.
  std::mt19937 Random(15);
  // Kept across the kills, so each round also checks again what earlier writers had acknowledged.
  TWriterReport Report;
  int IntegrityChecksPassed = 0;
  size_t Expected = 0;
  size_t Found = 0;
  for (int Kill = 0; Kill < Kills; ++Kill) {
    SCOPED_TRACE("kill " + std::to_string(Kill));
    // LL makes the product 64 bits wide; from kill 2148 on it would not fit into an int.
    TWriterProcess Writer({"write", DatabaseFile, std::to_string(Kill * 1000000LL)});
    // The first post shows that the writer is under way; the kill then falls anywhere in the
    // posts and deletes that follow.
    std::string First;
    ASSERT_TRUE(Writer.ReadLine(First));
    Report.Posted.insert(First.substr(2));
    WaitAWhile(Random, 60000);
    // Killing comes before reading the rest, or the loop in ReadReport would go on for as long as
    // the writer does.
    Writer.Kill();
    ReadReport(Writer, Report);

    const std::string Integrity = Query("PRAGMA integrity_check");
    EXPECT_EQ(Integrity, "ok");
    IntegrityChecksPassed += Integrity == "ok";
    // IS NOT also counts a NULL as a mismatch, where <> would yield NULL and miss the record. For
    // a name ending in 12 after its first letter, the population must be 12.
    const std::string Partial = Query(
        "SELECT count(*) FROM log WHERE Capital IS NOT 'capital of ' || Name "
        "OR Population IS NOT CAST(substr(Name, 2) AS INTEGER)");
    EXPECT_EQ(Partial, "0") << "records not written whole";
    // Counted afresh in each round over all posts so far, so the totals after the loop are those
    // of the last round.
    Expected = Found = 0;
    for (const std::string& Name : Report.Posted) {
      const bool There = Query("SELECT count(*) FROM log WHERE Name = '" + Name + "'") == "1";
      // A name in Deleting matches neither branch, because both outcomes are allowed for it.
      if (Report.Deleted.contains(Name)) {
        EXPECT_FALSE(There) << Name << " was deleted and came back";
      } else if (!Report.Deleting.contains(Name)) {
        EXPECT_TRUE(There) << Name << " was acknowledged and is lost";
        ++Expected;
        Found += There;
      }
    }
  }
  EXPECT_EQ(Found, Expected);
  // Without one finished delete, the check for records that come back would never have run.
  EXPECT_GT(Report.Deleted.size(), 0u) << "the writer got to its deletes";
  std::printf(
      "kills: %d, posts acknowledged: %zu (deleted again: %zu, delete in flight: %zu), "
      "acknowledged posts kept that are in the file: %zu of %zu, integrity checks passed: "
      "%d\n",
      Kills, Report.Posted.size(), Report.Deleted.size(), Report.Deleting.size(), Found, Expected,
      IntegrityChecksPassed);
}

TEST_F(CrashSafetyTest, ASampleDatabaseKilledWhileBeingMadeIsThereWholeOrNotAtAll) {
  const std::string Sample = (Folder / "sample" / "DBDEMOS.sqlite").string();
  std::mt19937 Random(5);
  int Whole = 0;
  for (int Kill = 0; Kill < KillCount(10); ++Kill) {
    // Clears the previous round's file, so one that exists later was made by this round's process.
    // A missing file is no error.
    std::filesystem::remove(Sample);
    TWriterProcess Maker({"sample", Sample});
    std::string Started;
    // Waiting for the first line keeps the start of the process out of the random delay.
    ASSERT_TRUE(Maker.ReadLine(Started));
    WaitAWhile(Random, 150000);
    Maker.Kill();
    // No file is an accepted outcome; a file that exists must hold all 18 countries.
    if (!std::filesystem::exists(Sample))
      continue;
    ++Whole;
    TSqliteConnection Connection(Sample, false);
    TSqliteStatement Count(Connection, "SELECT count(*) FROM \"country.db\"");
    ASSERT_TRUE(Count.Step());
    EXPECT_EQ(Count.GetInteger(0), 18) << "kill " << Kill;
  }
  // Only printed, because how many are finished in time depends on the speed of the machine.
  std::printf("sample databases that were made before the kill: %d\n", Whole);
}

}  // namespace tests
