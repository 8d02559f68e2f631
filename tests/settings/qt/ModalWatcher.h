// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Acts on the next modal window from inside its own event loop, so a test can drive exec().

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quorva::test {

// Polls for a modal window while it lives; the first one found is given to act once. A window
// still up when the time runs out is rejected, so a test fails instead of hanging.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> act, int timeoutMs = 5000) : act_(std::move(act)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
        QObject::connect(&deadline_, &QTimer::timeout, [this] { GiveUp(); });
        deadline_.setSingleShot(true);
        deadline_.start(timeoutMs);
    }

    bool Acted() const { return acted_; }
    bool TimedOut() const { return timedOut_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || acted_) return;
        acted_ = true;
        act_(modal);
    }

    void GiveUp() {
        poll_.stop();
        while (QWidget* modal = QApplication::activeModalWidget()) {
            timedOut_ = true;
            if (QDialog* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            else modal->close();
            if (QApplication::activeModalWidget() == modal) break;
        }
    }

    std::function<void(QWidget*)> act_;
    QTimer poll_;
    QTimer deadline_;
    bool acted_ = false;
    bool timedOut_ = false;
};

}  // namespace quorva::test
