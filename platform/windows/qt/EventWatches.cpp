#include "platform/windows/private/EventWatches.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include "platform/windows/qt/BusyState.h"

namespace zorv {

bool EventLoopRunning() {
  return QCoreApplication::instance() != nullptr;
}

// The watcher reads the kernel's file notifications (inotify on Linux) from a descriptor of its
// own, so an unchanged file costs no wake-up at all.
struct TFileChangeWatch::TPrivate {
  QStringList Paths;
  std::unique_ptr<QFileSystemWatcher> Watcher;
};

TFileChangeWatch::TFileChangeWatch(std::vector<std::string> Paths, std::function<void()> OnChange)
    : d(std::make_unique<TPrivate>()) {
  for (const std::string& Path : Paths)
    d->Paths.append(QString::fromStdString(Path));
  if (!EventLoopRunning())
    return;
  d->Watcher = std::make_unique<QFileSystemWatcher>();
  // A change seen while the program waits for a database is delivered once the wait ended.
  QObject::connect(d->Watcher.get(), &QFileSystemWatcher::fileChanged,
                   [Watcher = d->Watcher.get(), OnChange = std::move(OnChange)](const QString&) {
                     if (WaitingForOutside())
                       HoldUntilWaitEnds(Watcher, OnChange);
                     else
                       OnChange();
                   });
  Rewatch();
}

TFileChangeWatch::~TFileChangeWatch() = default;

void TFileChangeWatch::Rewatch() {
  if (!d->Watcher)
    return;
  const QStringList Watched = d->Watcher->files();
  for (const QString& Path : d->Paths)
    if (!Watched.contains(Path) && QFileInfo::exists(Path))
      d->Watcher->addPath(Path);
}

struct TReadableWatch::TPrivate {
  std::unique_ptr<QSocketNotifier> Notifier;
};

TReadableWatch::TReadableWatch(int Fd, std::function<void()> OnReadable)
    : d(std::make_unique<TPrivate>()) {
  if (!EventLoopRunning())
    return;
  d->Notifier = std::make_unique<QSocketNotifier>(Fd, QSocketNotifier::Read);
  QObject::connect(d->Notifier.get(), &QSocketNotifier::activated,
                   [OnReadable = std::move(OnReadable)] { OnReadable(); });
}

TReadableWatch::~TReadableWatch() = default;

void TReadableWatch::Stop() {
  if (d->Notifier)
    d->Notifier->setEnabled(false);
}

void TReadableWatch::Resume() {
  if (d->Notifier)
    d->Notifier->setEnabled(true);
}

}  // namespace zorv
