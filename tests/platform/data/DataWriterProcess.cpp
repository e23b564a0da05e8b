// The other program that the data tests run next to themselves on one database file. It reports
// what it has done on standard output, one line per step, written straight to the pipe so that
// a line read by the test is a step that was finished before the process died.
//
//   write FILE FIRST-ID   appends records "r<id>" to table "log" through a TTable, from id
//                         FIRST-ID on, and deletes the oldest record every fourth step, until
//                         killed. Lines: "P <name>" after a post, "d <name>" before a delete,
//                         "D <name>" after it.
//   hold FILE             takes the write lock, says "L", and keeps it until its standard input
//                         is closed.
//   sql FILE STATEMENTS   runs the statements and exits.
//   sample FILE           says "S" and creates the sample database at FILE.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"
#include "platform/data/private/SampleDatabase.h"
#include "platform/data/private/SqliteConnection.h"

namespace tests {

using namespace zorv;

namespace {

void Say(const std::string& Line) {
  const std::string Text = Line + "\n";
  if (write(STDOUT_FILENO, Text.data(), Text.size()) != static_cast<ssize_t>(Text.size()))
    std::exit(3);
}

[[noreturn]] void Write(const std::string& File, long long FirstId) {
  RegisterDatabaseAlias("WRITER", File);
  TTable Table(nullptr);
  Table.SetDatabaseName("WRITER");
  Table.SetTableName("log");
  Table.Open();
  for (long long Id = FirstId;; ++Id) {
    const std::string Name = "r" + std::to_string(Id);
    Table.Append();
    Table.FieldByName("Name")->SetAsString(Name);
    Table.FieldByName("Capital")->SetAsString("capital of " + Name);
    Table.FieldByName("Population")->SetAsFloat(static_cast<double>(Id));
    Table.Post();
    Say("P " + Name);
    if (Id % 4 == 0) {
      Table.First();
      const std::string Oldest = Table.FieldByName("Name")->GetAsString();
      Say("d " + Oldest);
      Table.Delete();
      Say("D " + Oldest);
    }
  }
}

void Hold(const std::string& File) {
  TSqliteConnection Connection(File, false);
  Connection.Execute("BEGIN IMMEDIATE");
  Say("L");
  char Byte = 0;
  while (read(STDIN_FILENO, &Byte, 1) > 0) {
  }
  Connection.Execute("COMMIT");
}

int Run(int argc, char** argv) {
  const std::string Mode = argc > 2 ? argv[1] : "";
  const std::string File = argc > 2 ? argv[2] : "";
  if (Mode == "write" && argc == 4)
    Write(File, std::atoll(argv[3]));
  else if (Mode == "hold" && argc == 3)
    Hold(File);
  else if (Mode == "sql" && argc == 4)
    TSqliteConnection(File, false).Execute(argv[3]);
  else if (Mode == "sample" && argc == 3)
    (Say("S"), CreateSampleDatabase(File));
  else
    return 2;
  return 0;
}

}  // namespace

}  // namespace tests

int main(int argc, char** argv) {
  try {
    return tests::Run(argc, argv);
  } catch (const zorv::EDatabaseError& E) {
    std::fprintf(stderr, "%s\n", E.what());
    return 1;
  }
}
