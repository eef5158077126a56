#include "app/export/TExportCommands.h"

#include "app/export/DxfWriter.h"
#include "app/export/EssiWriter.h"
#include "app/export/ExportFile.h"
#include "app/export/ExportNumbers.h"
#include "app/export/ExportTexts.h"
#include "app/export/HpglWriter.h"
#include "app/export/TExportSettings.h"
#include "app/plotter/PlotterTexts.h"
#include "app/plotter/TPlotForm.h"
#include "app/plotter/TPlotSettings.h"
#include "app/plotter/TSerialPlotterPort.h"
#include "platform/system/TIniFile.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TTextCodec.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <array>

namespace kdraw {

using namespace kredix;

namespace {

// The pen colours of the swatches of tags 1 to 8.
constexpr std::array<TColor, 8> kSwatchColors = {clBlack, clBlue, clRed, clGreen, clPurple, clYellow, clAqua, clMaroon};

void ShowPlotFormModally(const TPlotJob& job, std::function<TPlotJob()> rebuild, const QString& programFolder)
{
    TSerialPlotterPort port;
    TPlotForm form(QApplication::activeWindow(), job, {programFolder, &port, std::move(rebuild)});
    form.exec();
}

// What build makes, or nothing, after the message, when a coordinate does not fit the format:
// the command then writes nothing.
template <class Build>
auto UnlessOutOfRange(Build build) -> std::optional<decltype(build())>
{
    try {
        return build();
    } catch (const ECoordinateRange& error) {
        Prompts().ShowError(error.Message());
        return std::nullopt;
    }
}

} // namespace

TExportCommands::TExportCommands(TExportSettings& settings, QString programFolder)
    : FSettings(settings), FProgramFolder(std::move(programFolder))
{
    FShowPlotForm = [this](const TPlotJob& job, std::function<TPlotJob()> rebuild) {
        ShowPlotFormModally(job, std::move(rebuild), FProgramFolder);
    };
}

QString TExportCommands::ProgramFile(const char* name) const
{
    return QDir(FProgramFolder).filePath(QString::fromLatin1(name));
}

bool TExportCommands::HasFigures(const TExportDocument& document) const
{
    if (!document.Figures().empty())
        return true;
    Prompts().ShowMessage(texts::kNothingDrawn);
    return false;
}

// Visits as many positions as the list held when the scan began, over the list as it stands
// after each answer, so it always ends.
void TExportCommands::ScanGroups(TExportDocument& document, const QString& exportName)
{
    const std::size_t count = document.Figures().size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<const TFigure*> figures = document.Figures();
        if (i >= figures.size())
            break;
        if (!figures[i] || !IsOfClass(*figures[i], u"TFigureGrp"))
            continue;
        const QString question =
            texts::kUngroupFirstLine.arg(exportName) + QLatin1Char('\n') + texts::kUngroupSecondLine;
        if (Prompts().MessageDlg(question, TMsgDlgType::mtConfirmation, mbYesNo) == TModalResult::mrYes)
            document.UngroupAll();
        else
            Prompts().ShowMessage(texts::kGroupsKept);
    }
}

void TExportCommands::SelectAllWhenNone(TExportDocument& document)
{
    if (!document.HasSelection())
        document.SelectAll();
}

// One line, the path and CR LF, in Windows-1250 as the converter reads it.
bool TExportCommands::WriteToOpenList(const QString& path)
{
    const QString listPath = ProgramFile(kHandOffList);
    const QByteArray line = ToCp1250(QDir::toNativeSeparators(path)) + "\r\n";
    const QString error = WriteFileAtomically(listPath, line.toStdString());
    if (error.isEmpty())
        return true;
    ShowWriteFailure(listPath, error);
    return false;
}

bool TExportCommands::HasExported(const std::vector<const TFigure*>& figures, const TExportPolicy& policy) const
{
    if (kdraw::HasExported(figures, policy))
        return true;
    Prompts().ShowMessage(texts::kNothingExported);
    return false;
}

bool TExportCommands::PartHandOffAgreed(const std::vector<const TFigure*>& figures) const
{
    const TExportScope scope = ExportScopeOf(figures);
    if (scope.IsWholeDrawing())
        return true;
    const QString question = texts::kHandOffPartQuestion.arg(ExportScopeText(scope));
    return Prompts().MessageDlg(question, TMsgDlgType::mtConfirmation, mbYesNo) == TModalResult::mrYes;
}

bool TExportCommands::WriteHandOffFile(const std::string& text)
{
    const QString path = ProgramFile(kHandOffPlt);
    const QString error = WriteFileAtomically(path, text);
    if (error.isEmpty())
        return true;
    ShowWriteFailure(path, error);
    return false;
}

bool TExportCommands::WritePlt(TExportDocument& document, bool handOff)
{
    if (!HasFigures(document))
        return false;
    ScanGroups(document, texts::kPltName);
    SelectAllWhenNone(document);
    const std::vector<const TFigure*> figures = document.Figures();
    if (!HasExported(figures, HpglPolicy()) || (handOff && !PartHandOffAgreed(figures)))
        return false;
    const std::optional<std::string> built = UnlessOutOfRange([&] { return HpglText(figures, FSettings); });
    if (!built)
        return false;
    const std::string& text = *built;
    if (handOff)
        return WriteHandOffFile(text) && WriteToOpenList(ProgramFile(kHandOffPlt));
    const std::optional<QString> name = ChooseExportFile(texts::kPltFilter, texts::kPltTitle, QStringLiteral("plt"));
    if (!name)
        return false;
    if (!name->isEmpty()) {
        if (const QString error = WriteFileAtomically(*name, text); !error.isEmpty()) {
            ShowWriteFailure(*name, error);
            return false;
        }
        Prompts().ShowMessage(ExportSavedText(ExportScopeOf(figures), texts::kPltSaved, texts::kPltName, *name));
    }
    return WriteToOpenList(*name);
}

void TExportCommands::SavePlt(TExportDocument& document)
{
    WritePlt(document, false);
}

std::optional<qint64> TExportCommands::HandOff(TExportDocument& document)
{
    if (!HasFigures(document))
        return std::nullopt;
    SelectAllWhenNone(document);
    if (!WritePlt(document, true))
        return std::nullopt;
    const QString converter = ProgramFile(kConverter);
    qint64 pid = 0;
    if (!QProcess::startDetached(converter, {}, QString(), &pid)) {
        Prompts().ShowError(texts::kConverterNotStarted.arg(converter));
        return std::nullopt;
    }
    return pid;
}

bool TExportCommands::SavePltForCutting(TExportDocument& document, const TCuttingOptions& options)
{
    if (!HasFigures(document))
        return false;
    ScanGroups(document, texts::kPltName);
    SelectAllWhenNone(document);
    const std::vector<const TFigure*> figures = document.Figures();
    if (!HasExported(figures, PlotterJobPolicy()))
        return false;
    const std::optional<std::string> text =
        UnlessOutOfRange([&] { return HpglCuttingText(figures, FSettings, options); });
    return text && WriteHandOffFile(*text) && WriteToOpenList(ProgramFile(kHandOffPlt));
}

void TExportCommands::SaveWithDialog(const std::string& text, const TSavedFile& file, const TExportScope& scope)
{
    const std::optional<QString> name = ChooseExportFile(file.Filter, file.Title, file.Extension);
    if (!name || name->isEmpty())
        return;
    if (const QString error = WriteFileAtomically(*name, text); !error.isEmpty()) {
        ShowWriteFailure(*name, error);
        return;
    }
    Prompts().ShowMessage(ExportSavedText(scope, file.SavedMessage, file.FormatName, *name));
}

void TExportCommands::SaveEssi(TExportDocument& document, const TExportValues& values)
{
    if (!HasFigures(document))
        return;
    ScanGroups(document, texts::kEssiName);
    SelectAllWhenNone(document);
    const std::vector<const TFigure*> figures = document.Figures();
    if (!HasExported(figures, EssiPolicy()))
        return;
    const std::optional<std::string> text = UnlessOutOfRange([&] {
        return EssiText(figures, FSettings, {values.Inches, values.FileName});
    });
    if (text)
        SaveWithDialog(
            *text, {texts::kEssiFilter, texts::kEssiTitle, QStringLiteral("esi"), texts::kEssiSaved, texts::kEssiName},
            ExportScopeOf(figures));
}

// The file is in inches whatever the ruler system, so `values.Inches` does not matter here.
void TExportCommands::SaveDxf(TExportDocument& document, const TExportValues& values)
{
    if (!HasFigures(document))
        return;
    ScanGroups(document, texts::kDxfName);
    SelectAllWhenNone(document);
    const std::vector<const TFigure*> figures = document.Figures();
    if (!HasExported(figures, DxfPolicy()))
        return;
    const std::optional<std::string> text =
        UnlessOutOfRange([&] { return DxfText(figures, FSettings, values.FileName); });
    if (text)
        SaveWithDialog(*text,
                       {texts::kDxfFilter, texts::kDxfTitle, QStringLiteral("dxf"), texts::kDxfSaved, texts::kDxfName},
                       ExportScopeOf(figures));
}

TPlotJob TExportCommands::BuildPlotterJob(TExportDocument& document)
{
    ScanGroups(document, texts::kPltName);
    SelectAllWhenNone(document);
    const TPlotJobSettings plot = ReadPlotJobSettings(TIniFile(SettingsFilePath(FProgramFolder)));
    const std::vector<const TFigure*> figures = document.Figures();
    return kdraw::BuildPlotterJob(figures, FSettings, plot);
}

void TExportCommands::Plot(TExportDocument& document)
{
    if (!HasFigures(document))
        return;
    const auto build = [this, &document] { return BuildPlotterJob(document); };
    const std::optional<TPlotJob> job = UnlessOutOfRange(build);
    if (job && job->Text.empty())
        Prompts().ShowMessage(texts::kNothingToPlot);
    else if (job)
        FShowPlotForm(*job, [build] { return UnlessOutOfRange(build).value_or(TPlotJob{}); });
    document.DeSelectAll();
}

void TExportCommands::AskSegmentCount()
{
    const auto answer =
        Prompts().QueryInteger(texts::kSegmentCaption, texts::kSegmentPrompt, FSettings.OfferedSegmentCount());
    if (answer.Accepted && !FSettings.SetSegmentCount(answer.Value))
        Prompts().ShowError(texts::kValueOutOfRange.arg(answer.Value));
}

void TExportCommands::AskArcStep()
{
    const auto answer = Prompts().QueryFloat(texts::kArcStepCaption, texts::kArcStepPrompt, FSettings.OfferedArcStep());
    if (answer.Accepted && !FSettings.SetArcStep(answer.Value))
        Prompts().ShowError(texts::kValueOutOfRange.arg(answer.Value));
}

void TExportCommands::AskDrillPen()
{
    const auto answer =
        Prompts().QueryInteger(texts::kDrillPenCaption, texts::kDrillPenPrompt, FSettings.OfferedDrillPen());
    if (answer.Accepted && !FSettings.SetDrillPen(answer.Value))
        Prompts().ShowError(texts::kValueOutOfRange.arg(answer.Value));
}

void TExportCommands::ApplyPenSwatch(TExportDocument& document, int tag)
{
    if (tag < 1 || tag > int(kSwatchColors.size()) || !document.HasSelection())
        return;
    document.ModifySelection(0, kSwatchColors[std::size_t(tag - 1)]);
    document.ModifySelection(3, 0);
}

} // namespace kdraw
