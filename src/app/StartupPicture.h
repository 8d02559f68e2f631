// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up picture on screen: the display bitmap made from the decoded file, and the
// widget that paints it stretched over the target rectangle while the phase lasts.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>

#include "files/StartupPictureFile.h"

namespace quorva {

class UserPrompt;

// The display bitmap of a decoded picture, one pixel per file pixel up to maxSide a side;
// a larger picture is sampled down to that (it is only ever drawn stretched to a window).
QImage MakeDisplayBitmap(const DeviceIndependentBitmap& bitmap, int maxSide = 4096);

// Paints the bitmap stretched over the whole widget.
class StartupPictureView : public QWidget {
    Q_OBJECT

public:
    StartupPictureView(const QImage& bitmap, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& bitmap_;
};

class StartupPicture {
public:
    // Searches currentDirectory and then pathVariable's directories, and loads what it finds
    // (a failure is one box through prompt). True when a file was found, loaded or not.
    bool SearchAndLoad(const std::string& currentDirectory, std::string_view pathVariable, UserPrompt& prompt);

    // Shows the bitmap, if there is one, stretched to target at (0, 0) of parent.
    void Show(QWidget* parent, PictureTarget target);
    void Hide();

    QWidget* View() const { return view_; }

private:
    QImage bitmap_;
    QPointer<StartupPictureView> view_;
};

}  // namespace quorva
