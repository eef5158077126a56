#pragma once
// Running macro text against a document as a drawing runs it: the document becomes the script
// drawing and its script component compiles and runs the text with itself as "Self".

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptComponent.h"
#include "model/records/TRecordWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kredix::test {

inline void RunOn(TDrawingDocument& drawing, const QString& text)
{
    SetScriptDrawing(&drawing);
    TScriptComponent& script = drawing.ScriptComponent();
    script.SetScript(text.split(QLatin1Char('\n')));
    script.Compile(QStringLiteral("Self"));
    script.Run();
}

// The records of the drawing's figures, each written under a name given by its position, so two
// drawings made alike compare equal whatever handles their figures got.
inline std::vector<QByteArray> FigureRecords(const TDrawingDocument& drawing)
{
    std::vector<QByteArray> records;
    int position = 0;
    for (const TFigurePtr& figure : drawing.Figures()) {
        const QString name = figure->Name();
        figure->SetName(QStringLiteral("F%1").arg(position++));
        QByteArray record;
        TRecordWriter writer(record);
        figure->SaveToStream(writer);
        figure->SetName(name);
        records.push_back(record);
    }
    return records;
}

} // namespace kredix::test
