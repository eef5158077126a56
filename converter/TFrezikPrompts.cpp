#include "converter/TFrezikPrompts.h"

#include "converter/FrezikTexts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace frezik {

void TQtFrezikPrompts::ShowMessage(const QString& text)
{
    QMessageBox::information(FParent, texts::kApplicationTitle, text);
}

QString TQtFrezikPrompts::OpenFile(const QString& filter)
{
    return QFileDialog::getOpenFileName(FParent, QString(), QString(), QtFilter(filter));
}

QString TQtFrezikPrompts::SaveFile(const QString& filter, const QString& defaultExt, const QString& proposed)
{
    QFileDialog dialog(FParent, QString(), QString(), QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultExt);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    return QFileInfo(chosen).isDir() ? QString() : chosen;
}

QString TQtFrezikPrompts::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace frezik
