#pragma once
// Running macro text against a document (it becomes the script drawing and its script component
// compiles and runs the text with itself as "Self"), and comparing the figures of two drawings.

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptComponent.h"
#include "model/figures/TFigureGrp.h"
#include "model/records/TRecordWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace kredix::test {

inline void RunOn(TDrawingDocument& drawing, const QString& text)
{
    drawing.RunMacroText(text);
}

// Names every figure (group members too) by its position in a walk of the drawing, so two
// drawings made alike write alike whatever handles their figures got; gives the old names back.
class TPositionNames {
public:
    explicit TPositionNames(const std::vector<TFigurePtr>& figures) { Rename(figures); }
    ~TPositionNames()
    {
        for (auto& [figure, name] : FOld)
            figure->SetName(name);
    }

private:
    void Rename(const std::vector<TFigurePtr>& figures)
    {
        for (const TFigurePtr& figure : figures) {
            FOld.emplace_back(figure, figure->Name());
            figure->SetName(QStringLiteral("F%1").arg(FOld.size()));
            if (auto* group = dynamic_cast<TFigureGrp*>(figure.get()))
                Rename(group->Children());
        }
    }

    std::vector<std::pair<TFigurePtr, QString>> FOld;
};

// The records of the drawing's figures under position names.
inline std::vector<QByteArray> FigureRecords(const TDrawingDocument& drawing)
{
    const TPositionNames names(drawing.Figures());
    std::vector<QByteArray> records;
    for (const TFigurePtr& figure : drawing.Figures()) {
        QByteArray record;
        TRecordWriter writer(record);
        figure->SaveToStream(writer);
        records.push_back(record);
    }
    return records;
}

} // namespace kredix::test
