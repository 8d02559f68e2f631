// SPDX-License-Identifier: GPL-3.0-or-later
// The observer dialog's OK over arbitrary field texts, laid out as fuzz/FuzzInput.h says.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzInput.h"
#include "settings/AppSettings.h"
#include "settings/ObserverChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::BitPrompt prompt(data[0]);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const quorva::ObserverEntry entry =
        fuzz::EntryFromFields<quorva::ObserverEntry>(rest, quorva::kObserverFieldIds);

    quorva::AppSettings settings;
    quorva::CheckObserverEntry(entry, settings, prompt);
    // Again with the same texts (the unchanged path when accepted), then with the stored ones.
    quorva::CheckObserverEntry(entry, settings, prompt);
    quorva::CheckObserverEntry(quorva::ObserverEntryFromSettings(settings), settings, prompt);
    return 0;
}
