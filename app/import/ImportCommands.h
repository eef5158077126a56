#pragma once
// The main window's import of plotter (".plt") and DXF (".dxf") files, and of files named
// otherwise by what they hold (ImportKind.h), as commands on the drawing document: the file is
// read, its question answered (a cancelled one imports nothing), translated into macro text
// (PltToMacro, DxfToMacro), the text is run, and what it drew is moved so that the lower-left
// corner of its bounds (the first point of the group the drawn figures would make) lies on the
// transform bar's point. The figures already in the drawing stay where they are; what the run
// drew stays selected. The import is one undo step.
//
// Faults of the file end the command before anything is drawn, raised as EImportError naming the
// file for the error box; so do faults of the macro run, after which the figures drawn so far can
// be undone.
// Window thread only.

#include "app/import/ImportKind.h"
#include "app/import/TDxfOptionsDialog.h"
#include "app/import/TSkippedEntities.h"
#include "document/import/ImportFile.h"
#include "model/geometry/TDoublePoint.h"
#include "model/state/TUndoAction.h"

#include <QByteArray>
#include <QString>

#include <optional>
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

// The bytes of the file; raises EImportError when it cannot be read or is too large.
QByteArray ReadImportFile(const QString& fileName);

// The macro text of a file, its kind, and for a DXF file the entity types its translation passed
// over.
struct TImportText {
    std::string Text;
    TImportKind Kind = TImportKind::ikNone;
    TSkippedEntities Skipped;
};

// The macro text of the file, of the kind its name gives, else of the kind it holds (ImportKind.h):
// for a plotter file the units are asked for, for a DXF file the options, with the units of its
// header. None when the user cancelled the question. Raises EImportError naming the file when it
// cannot be read, holds neither kind, or its text has a fault. The progress window, when given,
// shows the reading.
std::optional<TImportText> ImportFileText(const QString& fileName, TDxfOptionsDialog& dxfDialog,
                                          TProgressForm* progress = nullptr);

// Runs the text and places what it drew (see above); the figures it drew, none when it drew
// nothing (then nothing moves).
std::vector<kredix::TFigurePtr> PlaceImportedText(kredix::TDrawingDocument& drawing, std::string_view text,
                                                  kredix::TDoublePoint target);

// The file's text run and placed, the progress window showing both; nothing when the user
// cancelled the question. After a DXF file one message names the entity types passed over, or
// says why nothing was drawn, as the document's own DXF import does; after a plotter file that drew
// nothing one message says so. Both name the file.
std::vector<kredix::TFigurePtr> ImportDrawingFile(kredix::TDrawingDocument& drawing, const QString& fileName,
                                                  kredix::TDoublePoint target, TDxfOptionsDialog& dxfDialog,
                                                  TProgressForm* progress = nullptr);

// The whole command: the open dialog ("Pliki HPGL (*.plt) i DXF (*.dxf)", or any file), then
// ImportDrawingFile; nothing when the dialog is cancelled.
void ImportDrawing(kredix::TDrawingDocument& drawing, kredix::TDoublePoint target, TDxfOptionsDialog& dxfDialog,
                   TProgressForm* progress = nullptr);

} // namespace kdraw
