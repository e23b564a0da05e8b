#include "platform/windows/private/PopupMenuWindow.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <memory>
#include <set>
#include <utility>

#include "platform/graphics/qt/DeviceContextPrivate.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/SurfaceWindow.h"

namespace zorv {

namespace {

using TShownEntries = std::vector<std::pair<QPointer<QAction>, const void*>>;
// The tags of the entries taken out of the menu shown.
using TWithdrawn = std::shared_ptr<std::set<const void*>>;

QIcon IconOf(TBitmap* Image) {
  if (!Image)
    return {};
  QImage Pixels = Image->GetHandle()->Image.convertToFormat(QImage::Format_ARGB32);
  const TColorRef Background = ColorToRGB(TPopupMenuWindow::IconBackground);
  const QRgb Transparent =
      qRgb(GetRValue(Background), GetGValue(Background), GetBValue(Background));
  for (int Y = 0; Y < Pixels.height(); ++Y) {
    auto* Line = reinterpret_cast<QRgb*>(Pixels.scanLine(Y));
    for (int X = 0; X < Pixels.width(); ++X)
      if (Line[X] == Transparent)
        Line[X] = 0;
  }
  return QIcon(QPixmap::fromImage(Pixels));
}

// Makes each of Entries choose nothing once its tag is withdrawn, whatever shows it: the item it
// stands for may be gone by then.
void GuardChoices(std::vector<TPopupEntry>& Entries, const TWithdrawn& Withdrawn) {
  for (TPopupEntry& Entry : Entries) {
    if (Entry.OnChoose)
      Entry.OnChoose = [Choose = std::move(Entry.OnChoose), Withdrawn, Tag = Entry.Tag] {
        if (!Withdrawn->contains(Tag))
          Choose();
      };
    GuardChoices(Entry.Entries, Withdrawn);
  }
}

// Adds Entries to Menu, a submenu for each entry that holds entries, and notes each action.
void AddEntries(QMenu& Menu, std::vector<TPopupEntry>& Entries, TShownEntries& Shown) {
  for (TPopupEntry& Entry : Entries) {
    if (IsMenuLine(Entry)) {
      Menu.addSeparator();
      continue;
    }
    const QString Caption = QString::fromStdString(Entry.Caption);
    QAction* Action = nullptr;
    if (!Entry.Entries.empty()) {
      auto* Submenu = new QMenu(Caption, &Menu);
      AddEntries(*Submenu, Entry.Entries, Shown);
      Action = Menu.addMenu(Submenu);
    } else {
      Action = Menu.addAction(Caption);
      QObject::connect(Action, &QAction::triggered, std::move(Entry.OnChoose));
    }
    Action->setIcon(IconOf(Entry.Icon.get()));
    Shown.emplace_back(Action, Entry.Tag);
  }
}

}  // namespace

struct TPopupMenuWindow::TPrivate {
  QPointer<QMenu> Menu;
  TShownEntries Shown;
  TWithdrawn Withdrawn;
};

TPopupMenuWindow::TPopupMenuWindow() : d(std::make_unique<TPrivate>()) {}

TPopupMenuWindow::~TPopupMenuWindow() {
  if (d->Menu)
    d->Menu->deleteLater();
}

void TPopupMenuWindow::Popup(std::vector<TPopupEntry> Entries, TPoint At) {
  EnsureQtRuntime();
  if (d->Menu)
    d->Menu->deleteLater();
  d->Shown.clear();
  d->Withdrawn = std::make_shared<std::set<const void*>>();
  GuardChoices(Entries, d->Withdrawn);
  if (TSurfaceWindow::ShowMenu(Entries, QPoint(At.X, At.Y)))
    return;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    qWarning(
        "A popup menu cannot show outside a Qt Quick item in a program without a "
        "QApplication");
    return;
  }
  d->Menu = new QMenu;
  AddEntries(*d->Menu, Entries, d->Shown);
  d->Menu->popup(QPoint(At.X, At.Y));
}

void TPopupMenuWindow::RemoveEntries(const void* Tag) {
  if (d->Withdrawn)
    d->Withdrawn->insert(Tag);
  auto& Shown = d->Shown;
  for (auto Entry = Shown.begin(); Entry != Shown.end();) {
    if (Entry->second != Tag) {
      ++Entry;
      continue;
    }
    // The entry may be the one being chosen, so it is not deleted: it stops choosing and
    // disappears, and goes with the menu.
    if (QAction* Action = Entry->first) {
      QObject::disconnect(Action, &QAction::triggered, nullptr, nullptr);
      Action->setVisible(false);
    }
    Entry = Shown.erase(Entry);
  }
}

}  // namespace zorv
