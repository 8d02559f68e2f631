// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting in a test for the almanac window's computation to end.

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "almanac/qt/AlmanacWindow.h"

namespace quorva::test {

// Lets the window take its rows until it is done, for at most 30 s.
inline void WaitForRows(AlmanacWindow& window) {
    QElapsedTimer clock;
    clock.start();
    while (window.Computing() && clock.elapsed() < 30000) QTest::qWait(5);
    ASSERT_FALSE(window.Computing());
}

}  // namespace quorva::test
