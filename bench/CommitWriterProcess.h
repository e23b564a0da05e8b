#pragma once

// The live-follow benchmarks' other program (CommitWriter.cpp) on one database.

#include <QProcess>
#include <chrono>
#include <cstdint>
#include <string>

namespace bench {

// The moment now, in nanoseconds of the machine's monotonic clock, as the writer reports its
// commits.
inline int64_t CommitWriterClockNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class TCommitWriter {
 public:
  explicit TCommitWriter(const std::string& Database) {
    FProcess.start(COMMIT_WRITER, {QString::fromStdString(Database)});
    FProcess.waitForStarted();
  }
  ~TCommitWriter() {
    FProcess.closeWriteChannel();
    FProcess.waitForFinished();
  }
  TCommitWriter(const TCommitWriter&) = delete;
  TCommitWriter& operator=(const TCommitWriter&) = delete;

  // Has Sql committed there; returns when the commit returned (CommitWriterClockNow), or 0 when
  // it failed.
  int64_t Commit(const std::string& Sql) {
    FProcess.write(QByteArray::fromStdString(Sql + "\n"));
    while (!FProcess.canReadLine())
      if (!FProcess.waitForReadyRead(5000))
        return 0;
    return FProcess.readLine().trimmed().toLongLong();
  }

 private:
  QProcess FProcess;
};

}  // namespace bench
