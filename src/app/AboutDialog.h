// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: name, description, version and credit, centred, and OK.

#include <QDialog>

class QPushButton;

namespace quorva {

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QPushButton* OkButton() const { return ok_; }

private:
    QPushButton* ok_;
};

}  // namespace quorva
