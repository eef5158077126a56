#pragma once
// The object scripts get for a script component's line lists and parameters ("TPARCOMP.SCRIPT",
// "TPARCOMP.CHANGEDSCRIPT", "TPARCOMP.PARAMS"): a child of the component that names what it
// stands for, so that a script can pass it to another component's setter. It reads the
// component's current lists each time and dies with the component.

#include <QObject>

namespace kredix {

class TParComp;

class TScriptListObject : public QObject {
    Q_OBJECT

public:
    enum class TKind { lkScript, lkChangedScript, lkParams };

    // The component's object of that kind, made on first use.
    static TScriptListObject* Of(TParComp& component, TKind kind);

    TParComp& Component() const;
    TKind Kind() const { return FKind; }

private:
    TScriptListObject(TParComp& component, TKind kind);
    TKind FKind;
};

} // namespace kredix
