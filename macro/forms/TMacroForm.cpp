#include "macro/forms/TMacroForm.h"

#include "document/drawing/TLMDrawing.h"
#include "document/drawing/TScriptComponent.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TTextCodec.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kredix::forms {

namespace {

const QString kCaption = QStringLiteral("Lumera Macro Editor");
const QString kMacroMask = QStringLiteral("*.cmf");
const QString kMacroExtension = QStringLiteral(".cmf");
constexpr int kExtensionLength = 4;

} // namespace

TMacroForm::TMacroForm(QWidget* parent)
    : QDialog(parent)
    , FFileList(new QListWidget(this))
    , FMemo(new QPlainTextEdit(this))
    , FMacroBox(new QComboBox(this))
    , FProcedureList(new QListWidget(this))
{
    setWindowTitle(kCaption);
    FFileList->hide();
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < kSpeedButtons; ++i)
        buttons->addWidget(new QToolButton(this));
    buttons->addWidget(FMacroBox, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(FMemo, 3);
    body->addWidget(FProcedureList, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(body);
}

void TMacroForm::FillMacroList()
{
    FFileList->clear();
    FFileList->addItems(QDir(FMacroDirectory).entryList({kMacroMask}, QDir::Files, QDir::Name));
    FMacroBox->clear();
    for (int i = 0; i < FFileList->count(); ++i)
        FMacroBox->addItem(FFileList->item(i)->text().chopped(kExtensionLength));
}

void TMacroForm::LoadFirstMacro()
{
    if (FMacroBox->count() == 0)
        return;
    FMacroBox->setCurrentIndex(0);
    QByteArray bytes;
    ReadFileSafely(FMacroDirectory + FMacroBox->itemText(0) + kMacroExtension, bytes);
    FMemo->setPlainText(FromCp1250(bytes));
    FMacroName = FMacroBox->itemText(0);
}

TLMMacroDlg::TLMMacroDlg(QObject* parent) : QObject(parent), FForm(new TMacroForm) {}

TLMMacroDlg::~TLMMacroDlg()
{
    delete FForm;
}

void TLMMacroDlg::SetMacroDirectory(const QString& folder)
{
    FMacroDirectory = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    FForm->SetMacroDirectory(FMacroDirectory);
    Refresh();
}

void TLMMacroDlg::SetDrawing(TLMDrawing* drawing)
{
    FDrawing = drawing;
    if (drawing != nullptr)
        SetScriptDrawing(&drawing->Document());
    Refresh();
}

void TLMMacroDlg::Refresh()
{
    try {
        FForm->FillMacroList();
        FForm->LoadFirstMacro();
    } catch (...) {
        // Listing a folder is best effort: the editor stays as it was.
    }
}

} // namespace kredix::forms
