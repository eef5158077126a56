#pragma once
// The model's number prompts answered by the number-entry dialog; the program installs one
// with SetNumberPrompt at start-up.

#include "model/TNumberPrompt.h"

namespace kredix {

class TDialogNumberPrompt : public TNumberPrompt {
public:
    bool InputFloat(const QString& caption, const QString& prompt, double& value) override;
    bool InputInteger(const QString& caption, const QString& prompt, int& value) override;
};

} // namespace kredix
