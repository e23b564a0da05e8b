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
  // Starts the writer on Database and waits until it connected.
  explicit TCommitWriter(const std::string& Database) {
    FProcess.start(COMMIT_WRITER, {QString::fromStdString(Database)});
    FProcess.waitForStarted();
    const QByteArray Ready = ReadLine();
    FServerProcess = Ready.isEmpty() ? -1 : Ready.trimmed().toInt();
  }
  ~TCommitWriter() {
    FProcess.closeWriteChannel();
    FProcess.waitForFinished();
  }
  TCommitWriter(const TCommitWriter&) = delete;
  TCommitWriter& operator=(const TCommitWriter&) = delete;

  // The server process serving the writer's session; 0 on a file, -1 when it did not connect.
  int ServerProcess() const { return FServerProcess; }

  // Has Sql committed there; returns when the commit returned (CommitWriterClockNow), or 0 when
  // it failed.
  int64_t Commit(const std::string& Sql) {
    if (FServerProcess < 0)
      return 0;
    FProcess.write(QByteArray::fromStdString(Sql + "\n"));
    const QByteArray Answer = ReadLine();
    return Answer.isEmpty() ? 0 : Answer.trimmed().toLongLong();
  }

 private:
  // The writer's next line, or nothing when it gave none within 5 s.
  QByteArray ReadLine() {
    while (!FProcess.canReadLine())
      if (!FProcess.waitForReadyRead(5000))
        return {};
    return FProcess.readLine();
  }

  QProcess FProcess;
  int FServerProcess = -1;
};

}  // namespace bench
