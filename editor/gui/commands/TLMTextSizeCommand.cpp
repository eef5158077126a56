#include "editor/gui/commands/TLMTextSizeCommand.h"

#include "editor/gui/TGuiTexts.h"
#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TCommandCombos.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/Exception.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TypedNumber.h"

#include <QSignalBlocker>

namespace kredix {

namespace {

// The text as a number, with a comma or a point as the decimal mark.
double TextToFloat(const QString& text)
{
    const std::optional<double> value = ReadTypedNumber(text);
    if (!value)
        throw Exception(texts::kGuiNotAFloat.arg(QuotedText(text)));
    return *value;
}

} // namespace

void TLMTextSizeCommand::ComboChanged(const QString& text)
{
    FSize = TextToFloat(text);
    if (Editor() != nullptr)
        Editor()->CommandParameters().Number = FSize;
    if (!RunCode())
        return;
    UpdateInstances();
}

void TLMTextSizeCommand::UpdateInstances()
{
    TVantraCommand::UpdateInstances();
    for (TCommandInstance* instance : Instances()) {
        if (auto* combo = qobject_cast<QComboBox*>(instance->Control())) {
            const QSignalBlocker quiet(combo);
            combo->setCurrentText(QString::number(FSize));
        }
    }
}

QWidget* TLMTextSizeCommand::CreateControl(QWidget* owner, TCommandInstance& instance)
{
    if (instance.Control() != nullptr)
        return instance.Control();
    auto* combo = new TTextSizeCommandCombo(owner);
    combo->setFont(CommandControlFont());
    combo->setToolTip(instance.Caption);
    combo->setFixedWidth(kTextSizeComboWidth);
    combo->setCurrentText(QString::number(FSize));
    combo->setEnabled(Enabled());
    QObject::connect(combo, &QComboBox::textActivated, combo,
                     WhileAlive([this](const QString& text) { ComboChanged(text); }));
    combo->setVisible(true);
    return combo;
}

} // namespace kredix
