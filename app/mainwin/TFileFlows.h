#pragma once
// TFileFlows: the main window's file commands as steps over the drawing they work on: closing
// the window, New, Open, Save and loading a recent drawing, with their questions and dialogs
// through the prompt service. The window supplies the drawing and the editor through
// TFileFlowHost; tests supply a fake.
//
// The flows never lose a drawing the user wanted kept: when the user asks to save first and the
// save is cancelled or fails, the command stops (the window stays open, the other drawing is not
// loaded). A file that cannot be read whole (a pipe, no permission, no drawing file, a damaged
// one) changes nothing: the drawing, its name, its undo steps and its Modified flag stay as they
// were, unless the user takes the readable part of a damaged file, which comes in untitled and
// modified. Open and a recent load keep the drawing's own scale and leave it unmodified.
//
// Holds references to the host and the settings, which must outlive it. Window thread only.

#include "editor/lumera/TDrawingOpened.h"

#include <QString>

namespace kdraw {

class TKdrawSettings;

class TFileFlowHost {
public:
    virtual ~TFileFlowHost() = default;

    virtual bool Modified() const = 0;
    virtual QString FileName() const = 0;
    virtual void SetFileName(const QString& fileName) = 0;
    // Writes the drawing to the file and clears Modified; false (after telling the user) when
    // the file could not be written.
    virtual bool SaveToFile(const QString& fileName) = 0;
    // Puts the drawing file in place of the drawing (every figure), with the base layer active,
    // and clears Modified when the file reads whole; otherwise tells the user why and, unless the
    // user takes the readable part of a damaged file (untitled and modified), changes nothing.
    virtual kredix::TDrawingOpened ReplaceWithFile(const QString& fileName) = 0;
    // The editor's New (with its own save question); true when the drawing was emptied.
    virtual bool NewDrawing() = 0;
    // The editor's Save (to FileName, or under a name it asks for); true when written.
    virtual bool SaveDrawing() = 0;
    virtual void ClearUndo() = 0;
    virtual void HideLayerDialog() = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    // Fits the page into the window.
    virtual void FitPage() = 0;
    // Shows the title for the current FileName, marked while the drawing is modified.
    virtual void UpdateTitle() = 0;
};

class TFileFlows {
public:
    TFileFlows(TFileFlowHost& host, const TKdrawSettings& settings) : FHost(host), FSettings(settings) {}

    // The close box: a modified drawing is offered for saving; false when the window must stay
    // open (the question or the save was cancelled, or the save failed).
    bool CanClose();
    // "Nowy": asks whether to start again; undo, name and title are cleared only when the
    // editor's New emptied the drawing.
    void New();
    // "Otwórz".
    void Open();
    // "Zapisz": the editor's Save; the title, and the saved name when it was written.
    void Save();
    // A recent item: loads exactly the path the item shows.
    void LoadRecent(const QString& path);

    // Saves to FileName, or under a name chosen in the drawing save dialog; false when cancelled
    // or not written.
    bool SaveCurrent();

private:
    // Loads the file in place of the drawing under its name (the readable part of a damaged file
    // without a name), with no undo steps; false, nothing changed, when nothing was loaded.
    bool LoadDrawing(const QString& fileName);
    // The save offer of a command that discards the drawing: Yes saves (false when that did not
    // happen), No goes on, Cancel (and Escape) stops the command (false).
    bool OfferSave(const QString& question);
    QString DrawingsFolder() const;

    TFileFlowHost& FHost;
    const TKdrawSettings& FSettings;
};

} // namespace kdraw
