#pragma once
// The block library file (".lml") in the block folder: Windows-1250 text, one block name per
// line, lines ended by CR LF. A block name is a block file's name without folder and extension;
// its file is the block folder + name + ".lmb". A library's name is its file's name without
// ".lml".
//
// Names are untrusted (a library file may come from anywhere): only plain names, which stay
// inside the block folder, are read, and reading stops after kMaxLibraryBytes bytes.

#include <QString>
#include <QStringList>

namespace kredix::blocklib {

constexpr qint64 kMaxLibraryBytes = 1 << 20;
const QString kLibraryExtension = QStringLiteral(".lml");
const QString kBlockExtension = QStringLiteral(".lmb");

// True for a name that is a file name inside a folder: not empty, no path separator, not "."
// or "..", no control character.
bool IsPlainName(const QString& name);

// The plain names of the library file in the order they stand; empty when it cannot be read.
QStringList ReadLibrary(const QString& fileName);
// Writes the names one per line, replacing the file only once all is on the disk; false, the old
// file kept and the reason in error when given, when it cannot be written.
bool WriteLibrary(const QString& fileName, const QStringList& names, QString* error = nullptr);

// The library files of the folder (file names, ".lml" in any letter case), sorted by their library
// names without regard to case.
QStringList ListLibraries(const QString& folder);
// The library's name: the file name without ".lml".
QString LibraryName(const QString& fileName);

// Sorts names as the block list shows them: by the locale, without regard to case.
void SortNames(QStringList& names);

} // namespace kredix::blocklib
