#pragma once
// Helpers of the DXF tests: DXF text from a list of lines, a reader run under scripted prompts,
// and a shape sink that records what the entities hand it.

#include "document/dxf/DXF_Entity.h"
#include "document/dxf/DXF_Reader.h"
#include "document/dxf/DxfShapes.h"
#include "platform/system/TScriptedPromptService.h"

#include <QByteArray>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace kredix::test {

// The lines joined with CR LF, the last one ended too.
inline QByteArray DxfLines(std::initializer_list<const char*> lines)
{
    QByteArray text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

// An ENTITIES section around the given groups, and the end of the file.
inline QByteArray EntitiesSection(const QByteArray& groups)
{
    return DxfLines({"0", "SECTION", "2", "ENTITIES"}) + groups + DxfLines({"0", "ENDSEC", "0", "EOF"});
}

struct TRecordedShape {
    enum TKind { skPoint, skLine, skArc, skPath, skText } Kind;
    TColor Colour;
    Point3D A;
    Point3D B;
    TDxfArcShape Arc;
    TDxfPathShape Path;
    TDxfTextShape Text;
};

class TShapeRecorder : public TDxfShapeSink {
public:
    std::vector<TRecordedShape> Shapes;

    void AddPoint(const DXF_Entity& source, const Point3D& position) override
    {
        Shapes.push_back({TRecordedShape::skPoint, ColourOf(source), position, {}, {}, {}, {}});
    }
    void AddLine(const DXF_Entity& source, const Point3D& start, const Point3D& end) override
    {
        Shapes.push_back({TRecordedShape::skLine, ColourOf(source), start, end, {}, {}, {}});
    }
    void AddArc(const DXF_Entity& source, const TDxfArcShape& arc) override
    {
        Shapes.push_back({TRecordedShape::skArc, ColourOf(source), {}, {}, arc, {}, {}});
    }
    void AddPath(const DXF_Entity& source, const TDxfPathShape& path) override
    {
        Shapes.push_back({TRecordedShape::skPath, ColourOf(source), {}, {}, {}, path, {}});
    }
    void AddText(const DXF_Entity& source, const TDxfTextShape& text) override
    {
        Shapes.push_back({TRecordedShape::skText, ColourOf(source), {}, {}, {}, {}, text});
    }
};

// A file read with the given prompt service installed; the shapes of every layer in order.
struct TReadResult {
    std::unique_ptr<DXF_Reader> Reader;
    std::vector<TRecordedShape> Shapes;
};

inline TReadResult ReadDxf(const QByteArray& bytes, TScriptedPromptService& prompts)
{
    TPromptServiceScope scope(prompts);
    TReadResult result{std::make_unique<DXF_Reader>(bytes), {}};
    result.Reader->ReadFile();
    TShapeRecorder recorder;
    for (const auto& layer : result.Reader->Layers())
        layer->AddShapes(recorder);
    result.Shapes = std::move(recorder.Shapes);
    return result;
}

// Texts compared as UTF-8, so that a failure prints them.
inline std::string S(const QString& text)
{
    return text.toStdString();
}

// The texts of the messages shown.
inline std::vector<std::string> MessageTexts(const TScriptedPromptService& prompts)
{
    std::vector<std::string> texts;
    for (const TPromptRecord& r : prompts.Requests())
        texts.push_back(S(r.Text));
    return texts;
}

} // namespace kredix::test
