// One Generate run off the window's thread. While the core writes, the window
// takes no input (as it never did while generating) but keeps painting; the
// busy pointer shows until the last level is written; a run that lasts more
// than half a second shows a progress dialog whose Cancel (or closing the
// window) ends it between levels, leaving no file and any earlier file as it
// was.
#pragma once

#include <QString>
#include <string>

#include "generator/GenerationOptions.h"

class QWidget;

namespace mirvex {

class WizardCore;
struct WizardOutputs;

struct RunOutcome {
    enum class End { Written, Cancelled, Failed };
    End Ending = End::Written;
    QString Problem;  // what went wrong, when it failed
};

// How long a run goes before the progress dialog shows.
constexpr int kProgressAfterMilliseconds = 500;

RunOutcome RunGeneration(QWidget& window, WizardCore& core, const GenerationOptions& options,
                         const std::string& outputPath, const WizardOutputs& outputs);

}  // namespace mirvex
