#pragma once

namespace tests {
class TPgTestServer;
}

namespace bench {

// The run's private PostgreSQL server, started for the first benchmark that needs it and
// stopped when the run ends.
tests::TPgTestServer& BenchPgServer();

}  // namespace bench
