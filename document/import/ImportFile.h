#pragma once
// The reading of a file to import into a drawing, shared by every import that reads a whole file
// (the main window's import of plotter and DXF files, and the document's DXF import that macros
// and plug-ins reach): one size bound, the Polish message of a file that cannot be read, and the
// one range of the numbers the imports take from a file.

#include <QByteArray>
#include <QString>

namespace kredix {

// Files larger than this are refused before they are read.
inline constexpr qint64 kMaxImportFileSize = qint64(64) * 1024 * 1024;

// The bytes of a file, or why it was not read (a message naming the file).
struct TImportFile {
    QByteArray Bytes;
    QString Fault;

    bool IsRead() const { return Fault.isEmpty(); }
};

// A fault of a file to import, worded as every reader of the program refuses a file: "Nie można
// odczytać pliku <name>:" and the fault on the next line. The fault alone when no name is known
// (data that came from no file).
QString FileFaultMessage(const QString& fileName, const QString& fault);

// Numbers an import takes from a file are finite and below this in magnitude: far beyond any
// drawing, yet small enough that the figures made from them can be measured, placed and painted,
// and that the macro text of the main window's import writes them with their decimals. A number
// beyond it is refused with NumberOutOfRange, by the main window's imports and the document's DXF
// import alike.
inline constexpr double kMaxImportNumber = 1e12;

bool InImportRange(double value);
// "Liczba <number> jest poza zakresem rysunku": the number as the file writes it, or as read.
QString NumberOutOfRange(const QString& number);
QString NumberOutOfRange(double value);
// What the numbers make is held to the same range: "Obiekt sięga <millimetres> mm od początku
// układu, poza zakres rysunku", without the distance when it is no finite number.
QString ReachOutOfRange(double millimetres);

// Reads the whole regular file when it holds at most limit bytes; a larger one is refused by its
// size before anything is read, and one that grows while it is read is refused too.
TImportFile ReadFileToImport(const QString& fileName, qint64 limit = kMaxImportFileSize);

} // namespace kredix
