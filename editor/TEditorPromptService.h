#pragma once
// The program's prompt service: the platform's Qt dialogs, with number questions answered by
// the editor's own number-entry dialog. The program installs one at start-up.

#include "platform/ui/TQtPromptService.h"

namespace kredix {

class TEditorPromptService : public TQtPromptService {
public:
    TQueryAnswer<double> QueryFloat(const QString& caption, const QString& prompt, double initial) override;
    TQueryAnswer<int> QueryInteger(const QString& caption, const QString& prompt, int initial) override;
};

} // namespace kredix
