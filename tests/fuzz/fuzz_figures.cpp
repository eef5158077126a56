// The figure record reader: a class name, then the common part and the class's own tags, read
// into a figure of each shape kind. Any bytes read without fault, and what was read, written,
// read again and written again gives the same bytes.
// links: kredix_model
// seeds: figures records

#include "model/figures/TFigureRegistry.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"
#include "tests/fuzz/FuzzFigureClasses.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace kredix;
using namespace kredix::fuzz;
using namespace kredix::test;

namespace {

// The class the record names, or one of the test classes by the input's size.
const TFigureClass& ClassFor(const QString& name, std::size_t size)
{
    TFuzzFigureClasses& classes = TFuzzFigureClasses::Get();
    if (const TFigureClass* named = FindFigureClass(name))
        return *named;
    const TFigureClass* byKind[] = {&classes.Mark, &classes.Line, &classes.Box, &classes.Circle};
    return *byKind[size % 4];
}

QByteArray Written(const TFigure& figure)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    figure.SaveToStream(writer);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TFakeFigureHost host;
    TRecordReader reader(InputBytes(data, size));
    QString className;
    reader.ReadTagString(className);
    const TFigureClass& figureClass = ClassFor(className, size);
    const std::unique_ptr<TFigure> figure = figureClass.Create(host.Layers[0].get(), 1, &host);
    figure->LoadFromStream(reader);
    const QByteArray first = Written(*figure);
    const std::unique_ptr<TFigure> again = figureClass.Create(host.Layers[0].get(), 1, &host);
    Require(again->ReloadFromRecord(first), "a written figure record names its class");
    Require(Written(*again) == first, "a figure written, read and written again gives the same bytes");
    return 0;
}
