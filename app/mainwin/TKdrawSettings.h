#pragma once
// TKdrawSettings: the drawing editor's files beside the program: the working folders, the folder
// list `kredix.cfg` and the sections "SETUP" and "Pliki" of `Kredix.ini` (page size and recent
// drawings). The section "PLOT" belongs to the plotter dialog.
//
// Nothing read here is trusted: a page side that is no number, not finite or outside the sizes
// a page may have takes its default; a folder list that is short, empty in places, written with
// CR LF or oversized gives the default for each line it does not hold. Text is Windows-1250.
//
// The object holds only the program folder; every call reads or writes the files anew, so two
// writers of `Kredix.ini` (this and the plotter dialog) never overwrite each other's sections.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kdraw {

// The four folders a drawing uses; each ends with the folder separator, so file names are
// appended directly.
struct TFolderList {
    QString BlockFolder;
    QString PluginFolder;
    QString MacroFolder;
    QString PictureFolder;

    friend bool operator==(const TFolderList&, const TFolderList&) = default;
};

struct TPageSize {
    double Width = 297.0;
    double Height = 210.0;
};

class TKdrawSettings {
public:
    static constexpr double kDefaultWidth = 297.0;
    static constexpr double kDefaultHeight = 210.0;
    // The page sides a user may set; the settings file is held to the same range.
    static constexpr double kMinPageSide = 10.0;
    static constexpr double kMaxPageSide = 25000.0;
    // Pages wider or higher than this are shown without rulers.
    static constexpr double kRulerLimit = 3000.0;
    static constexpr int kRecentCount = 4;
    // A folder list is four short lines; a longer file is read no further than this.
    static constexpr qint64 kMaxFolderListSize = 64 * 1024;

    // programFolder: the folder of the executable, with or without a trailing separator.
    explicit TKdrawSettings(const QString& programFolder);

    // The folder with a trailing "/".
    const QString& ProgramFolder() const { return FProgramFolder; }
    QString ProgramFile(const QString& name) const { return FProgramFolder + name; }
    QString IniFileName() const;

    // Makes "tekstury", "bloki", "rysunki" and "makra" beside the program where missing; a
    // folder that cannot be made is left for the commands that need it.
    void MakeWorkingFolders() const;

    TFolderList DefaultFolders() const;
    // The folders of `kredix.cfg`, line by line, each missing or empty line giving its default;
    // the defaults when the file is missing.
    TFolderList ReadFolderList() const;

    TPageSize ReadPageSize() const;
    // "SETUP"/"W" and "H"; false, after an error box, when the file could not be written.
    bool SavePageSize(double width, double height) const;
    // True for a side the settings accept.
    static bool IsPageSide(double value);

    // "Pliki"/"Plik1" to "Plik4", the most recent first; empty where unset.
    std::array<QString, kRecentCount> ReadRecentFiles() const;
    // Pushes the path onto the recent list: a path already in places 1 to 3 keeps its place;
    // otherwise it goes to the top and the others move down, the fourth dropping off. False, after
    // an error box, when the file could not be written.
    bool AddRecentFile(const QString& path) const;

    // The drawing named on the command line (arguments without the program): the first argument
    // when it has a folder part, ends in exactly ".lmd" and names something that exists (what is
    // no readable drawing file is refused, with its reason, when it is read).
    static std::optional<QString> CommandLineDrawing(const QStringList& arguments);

private:
    QString FProgramFolder;
};

} // namespace kdraw
