#pragma once
// TExportCommands: the drawing editor's export commands as the main window's handlers call them:
// HPGL ("Zapisz jako PLT"), the hand-off to the converter ("Konwertuj do CNC"), ESSI, DXF, the
// plotter command ("Rysuj ploterem"), the three export option prompts and the pen swatches.
// Every question, message and file dialog goes through the prompt service.
//
// Each export first offers to dissolve groups (asking once per group met), selects every figure
// on a visible layer when none is selected (they stay selected), writes the selected figures and
// saves the file through a temporary file. A file that cannot be written keeps its old contents,
// is reported and ends the command: no "toopen.txt", no converter. A coordinate too large for the
// format's numbers (ECoordinateRange) ends the command the same way before anything is written.
//
// The commands keep the export settings (not owned) and the program folder, where "tmp.plt",
// "toopen.txt", `Kredix.ini` and the converter `frezik` are. Window thread only.

#include "app/export/CuttingPath.h"
#include "app/export/ExportScope.h"
#include "app/export/PlotterJob.h"
#include "app/export/TExportDocument.h"
#include "app/export/TExportWalker.h"

#include <QString>

#include <functional>
#include <optional>

namespace kdraw {

class TExportSettings;

class TExportCommands {
public:
    // Shows the plotter dialog with a job and returns when it closes.
    using TShowPlotForm = std::function<void(const TPlotJob& job, std::function<TPlotJob()> rebuild)>;

    static constexpr const char* kHandOffPlt = "tmp.plt";
    static constexpr const char* kHandOffList = "toopen.txt";
    static constexpr const char* kConverter = "frezik";

    TExportCommands(TExportSettings& settings, QString programFolder);

    // The plotter dialog the plotter command opens; the program's default shows TPlotForm on a
    // serial port modally.
    void SetShowPlotForm(TShowPlotForm show) { FShowPlotForm = std::move(show); }

    // "Zapisz jako PLT".
    void SavePlt(TExportDocument& document);
    // "Konwertuj do CNC": the HPGL of the selection to "tmp.plt", its path to "toopen.txt", then
    // the converter started from the program folder without waiting. A selection of a part of the
    // drawing is named first, and "Nie" ends the command before anything is written. The
    // converter's process id, or nothing when nothing was started (an error was shown).
    std::optional<qint64> HandOff(TExportDocument& document);
    // The hand-off for a drag-knife cutter: "tmp.plt" along the knife's path (HpglCuttingText)
    // and "toopen.txt", as the work-mode dialog would have it. The main window never offers it.
    bool SavePltForCutting(TExportDocument& document, const TCuttingOptions& options);
    void SaveEssi(TExportDocument& document, const TExportValues& values);
    void SaveDxf(TExportDocument& document, const TExportValues& values);

    // "Rysuj ploterem": the job of the selection in the plotter dialog, which names the part of the
    // drawing it takes; nothing stays selected.
    void Plot(TExportDocument& document);
    // The job of the selection with the [PLOT] settings of `Kredix.ini`.
    TPlotJob BuildPlotterJob(TExportDocument& document);

    // The option prompts; a value outside the prompt's range is refused with a message.
    void AskSegmentCount();
    void AskArcStep();
    void AskDrillPen();
    // The swatch of tag 1 to 8 gives the selected figures its pen colour and the solid style.
    void ApplyPenSwatch(TExportDocument& document, int tag);

private:
    // Steps shared by the exports: false, after the message, for an empty drawing.
    bool HasFigures(const TExportDocument& document) const;
    void ScanGroups(TExportDocument& document, const QString& exportName);
    void SelectAllWhenNone(TExportDocument& document);
    // False, after the message, when the export would write none of the figures (all of them
    // texts, dimension lines or pictures), so that no empty file or job is made without a word.
    bool HasExported(const std::vector<const kredix::TFigure*>& figures, const TExportPolicy& policy) const;
    // True for the whole drawing, else after asking whether only the selected part goes.
    bool PartHandOffAgreed(const std::vector<const kredix::TFigure*>& figures) const;
    bool WriteToOpenList(const QString& path);
    // Writes the HPGL export to the chosen file or, for the hand-off, to "tmp.plt"; false when
    // the command ends here.
    bool WritePlt(TExportDocument& document, bool handOff);
    bool WriteHandOffFile(const std::string& text);
    // The save dialog's filter, title and extension, the message of a whole drawing's save and the
    // format's name in the message of a part's.
    struct TSavedFile {
        QString Filter;
        QString Title;
        QString Extension;
        QString SavedMessage;
        QString FormatName;
    };
    // Asks for the file, writes text to it and says what it holds: the whole drawing or the part.
    void SaveWithDialog(const std::string& text, const TSavedFile& file, const TExportScope& scope);
    QString ProgramFile(const char* name) const;

    TExportSettings& FSettings;
    QString FProgramFolder;
    TShowPlotForm FShowPlotForm;
};

} // namespace kdraw
