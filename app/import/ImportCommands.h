#pragma once
// The main window's import of plotter (".plt") and DXF (".dxf") files as commands on the
// drawing document: the file is read, translated into macro text (PltToMacro, DxfToMacro), the
// text is run, and what it drew is moved so that the lower-left corner of its bounds (the first
// point of the group the drawn figures would make) lies on the transform bar's point. The
// figures already in the drawing stay where they are; what the run drew stays selected. The
// import is one undo step.
//
// Faults of the file end the command before anything is drawn, raised as EImportError naming the
// file for the error box; so do faults of the macro run, after which the figures drawn so far can
// be undone.
// Window thread only.

#include "app/import/TDxfOptionsDialog.h"
#include "app/import/TSkippedEntities.h"
#include "document/import/ImportFile.h"
#include "model/geometry/TDoublePoint.h"
#include "model/state/TUndoAction.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace kredix {
class TDrawingDocument;
}

namespace kdraw {

class TProgressForm;

// Files larger than this are refused before they are read: the bound of every import.
using kredix::kMaxImportFileSize;

enum class TImportKind : std::uint8_t { ikNone = 0, ikPlt = 1, ikDxf = 2 };

// By the extension in any letter case: ".plt", ".dxf", or neither.
TImportKind ImportKindOf(const QString& fileName);

// The bytes of the file; raises EImportError when it cannot be read or is too large.
QByteArray ReadImportFile(const QString& fileName);

// The macro text of a file, and for a DXF file the entity types its translation passed over.
struct TImportText {
    std::string Text;
    bool Dxf = false;
    TSkippedEntities Skipped;
};

// The macro text of the file: for a plotter file the units are asked for (1016 also when the
// question is cancelled), for a DXF file the options, with the units of its header. Empty for
// a file of another kind. The progress window, when given, shows the reading.
TImportText ImportFileText(const QString& fileName, TDxfOptionsDialog& dxfDialog, TProgressForm* progress = nullptr);

// Runs the text and places what it drew (see above); the figures it drew, none when it drew
// nothing (then nothing moves).
std::vector<kredix::TFigurePtr> PlaceImportedText(kredix::TDrawingDocument& drawing, std::string_view text,
                                                  kredix::TDoublePoint target);

// The file's text run and placed, the progress window showing both; nothing for a file of
// another kind. After a DXF file one message names the entity types passed over, or says why
// nothing was drawn, as the document's own DXF import does.
std::vector<kredix::TFigurePtr> ImportDrawingFile(kredix::TDrawingDocument& drawing, const QString& fileName,
                                                  kredix::TDoublePoint target, TDxfOptionsDialog& dxfDialog,
                                                  TProgressForm* progress = nullptr);

// The whole command: the open dialog ("Pliki HPGL (*.plt) i DXF (*.dxf)"), then ImportDrawingFile;
// nothing when the dialog is cancelled.
void ImportDrawing(kredix::TDrawingDocument& drawing, kredix::TDoublePoint target, TDxfOptionsDialog& dxfDialog,
                   TProgressForm* progress = nullptr);

} // namespace kdraw
