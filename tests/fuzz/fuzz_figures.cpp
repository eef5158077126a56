// The figure record reader: a class name, then the common part and the class's own tags, read
// into a figure of the class named, or of any class a drawing has (or of a test class of each
// shape kind) chosen by the first byte. Any bytes read without fault or are refused with the
// reader's own exception, and what was read, written, read again and written again gives the
// same bytes.
// links: kredix_document
// seeds: figures records

#include "model/figures/TFigureRegistry.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/Exception.h"
#include "tests/fuzz/FuzzFigureClasses.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace kredix;
using namespace kredix::fuzz;
using namespace kredix::test;

namespace {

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
    const TFigureClass& figureClass = TFuzzFigureClasses::ClassFor(className, size == 0 ? 0 : data[0]);
    const std::unique_ptr<TFigure> figure = figureClass.Create(host.Layers[0].get(), 1, &host);
    try {
        figure->LoadFromStream(reader);
    } catch (const Exception&) {
        return 0; // refused with the reader's own message
    }
    const QByteArray first = Written(*figure);
    const std::unique_ptr<TFigure> again = figureClass.Create(host.Layers[0].get(), 1, &host);
    try {
        Require(again->ReloadFromRecord(first), "a written figure record names its class");
    } catch (const Exception&) {
        Require(false, "a written figure record reads back");
    }
    Require(Written(*again) == first, "a figure written, read and written again gives the same bytes");
    return 0;
}
