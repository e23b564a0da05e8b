#pragma once

namespace tests {
class TPgTestServer;
}

namespace bench {

// The run's private PostgreSQL server, started for the first benchmark that needs it and
// stopped when the run ends; it takes 250 connections and counts statements
// (pg_stat_statements).
tests::TPgTestServer& BenchPgServer();

}  // namespace bench
