#pragma once

// What the end-to-end tests share to drive a program in a real X server.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace tests {

// Processes events until Condition holds, for at most five seconds.
inline bool WaitFor(const std::function<bool()>& Condition) {
  using namespace std::chrono_literals;
  const auto Deadline = std::chrono::steady_clock::now() + 5s;
  while (!Condition()) {
    if (std::chrono::steady_clock::now() > Deadline)
      return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Processes events for a while, so that what the window system delivers arrives.
inline void Settle() {
  using namespace std::chrono_literals;
  for (int Round = 0; Round < 15; ++Round) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(10ms);
  }
}

// Runs xdotool with Arguments: the X server's own mouse and keyboard.
inline void Xdotool(const std::string& Arguments) {
  ASSERT_EQ(std::system(("xdotool " + Arguments).c_str()), 0) << Arguments;
}

}  // namespace tests
