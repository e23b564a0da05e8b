#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>
#include <array>
#include <memory>

namespace bench {

// What a Qt programmer would build instead of the demo's bar: a 590 x 20 window holding a
// QStatusBar with a framed QLabel per text panel (the state and the population with a 16 x 16
// picture beside the text), a QProgressBar filling the rest, and the size grip.
class TQtStatusBarPeer {
 public:
  TQtStatusBarPeer();

  QWidget& Window() { return *FWindow; }
  QStatusBar& Bar() { return *FBar; }
  // One 50 ms tick as such a program runs it: read the time, set the texts and enabled
  // states of the time, Insert and Caps Lock labels, and handle the events that caused.
  void Tick();
  // Makes the next ticks read a time one minute later, so that the time text changes.
  void AdvanceClock() { FMinutesAhead = 1 - FMinutesAhead; }

 private:
  enum { State, RecCount, Population, Insert, Caps, Time, LabelCount };

  QLabel* AddLabel(int Width, const QFont& Font, const QColor& Color, const QString& Text);
  QLabel* AddLabelWithPicture(int Width, const QFont& Font, const QColor& Color,
                              const QString& Text);

  std::unique_ptr<QWidget> FWindow;
  QStatusBar* FBar = nullptr;
  std::array<QLabel*, LabelCount> FLabels{};
  QProgressBar* FProgress = nullptr;
  int FMinutesAhead = 0;
};

}  // namespace bench
