#pragma once
// Every message box and file dialog of the converter's main window goes through this interface,
// so tests can answer them without anything modal. The window owns a Qt implementation by
// default; a test hands in its own, which it keeps alive while the window lives.

#include <QString>

class QWidget;

namespace frezik {

class TFrezikPrompts {
public:
    virtual ~TFrezikPrompts() = default;

    virtual void ShowMessage(const QString& text) = 0;
    // Filters are in the "Name|*.ext|Name2|*.*" form. The chosen path, empty when cancelled.
    virtual QString OpenFile(const QString& filter) = 0;
    // `defaultExt` ("plt") is added to a chosen name without an extension.
    virtual QString SaveFile(const QString& filter, const QString& defaultExt, const QString& proposed) = 0;
};

// Real dialogs over a parent window.
class TQtFrezikPrompts : public TFrezikPrompts {
public:
    explicit TQtFrezikPrompts(QWidget* parent) : FParent(parent) {}

    void ShowMessage(const QString& text) override;
    QString OpenFile(const QString& filter) override;
    QString SaveFile(const QString& filter, const QString& defaultExt, const QString& proposed) override;

    // "Name|*.a;*.b|Name2|*.*" -> "Name (*.a *.b);;Name2 (*.*)".
    static QString QtFilter(const QString& filter);

private:
    QWidget* FParent; // not owned
};

} // namespace frezik
