#pragma once
// Messages of the run-time forms, defined once (the class library's English texts), and the texts
// of the stop window.

#include <QString>

namespace kredix::texts {

inline const QString kInvalidStreamFormat = QStringLiteral("Invalid stream format");
// %1 the file name.
inline const QString kCannotOpenFile = QStringLiteral("Cannot open file %1");
// %1 the class name.
inline const QString kClassNotFound = QStringLiteral("Class %1 not found");
// %1 the procedure's full name.
inline const QString kProcedureNotFound = QStringLiteral("Procedure %1 not found");
// %1 the parameter's register name.
inline const QString kParameterNotFound = QStringLiteral("Parameter %1 not found");
// %1 the index outside the list.
inline const QString kFormListIndexOutOfBounds = QStringLiteral("List index out of bounds (%1)");

// The stop window of long script runs (Polish, as the program's windows); %1 the run, named as
// RunText names it ("makra „...”").
inline const QString kRunStopCaption = QStringLiteral("Makro");
inline const QString kRunStopMessage = QStringLiteral("Trwa wykonywanie %1");
inline const QString kRunStopButton = QStringLiteral("Przerwij");
// Said at once after "Przerwij", while the run ends and the drawing is shown; %1 the run.
inline const QString kRunStoppingMessage = QStringLiteral("Kończenie wykonywania %1…");

} // namespace kredix::texts
