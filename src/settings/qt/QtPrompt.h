// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UserPrompt answered with real message boxes and the file-save dialog.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "seams/UserPrompt.h"

class QWidget;

namespace quorva {

class QtPrompt : public UserPrompt {
public:
    Answer Ask(Owner owner, std::string_view text, std::string_view caption, Buttons buttons,
               Icon icon) override;
    // The request's caption and filters (every file when there are none), opened in the folder
    // of the last choice, at first the current one; the overwrite question is left to the caller.
    std::optional<std::string> ChooseSaveFile(Owner owner, const SaveFileRequest& request) override;
    const Wording& Words() const override;

    // The widget that owns the boxes of owner: its newest live registration, else the active
    // modal widget, else the main window's.
    QWidget* Parent(Owner owner) const;

private:
    friend class PromptOwner;
    struct Registration {
        Owner owner;
        QPointer<QWidget> widget;
        std::uint64_t id;
    };
    std::vector<Registration> owners_;
    std::uint64_t nextId_ = 0;
    QStringList folders_;  // chosen folders, newest last
};

// While it lives, widget owns the boxes that prompt shows for owner. A prompt that shows no
// widgets (the command line's, a test's) takes no note of it. The prompt outlives it.
class PromptOwner {
public:
    PromptOwner(UserPrompt& prompt, Owner owner, QWidget* widget);
    ~PromptOwner();
    PromptOwner(const PromptOwner&) = delete;
    PromptOwner& operator=(const PromptOwner&) = delete;

private:
    QtPrompt* prompt_;
    std::uint64_t id_ = 0;
};

}  // namespace quorva
