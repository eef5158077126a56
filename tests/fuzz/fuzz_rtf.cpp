// The RTF reader. Any bytes read into a document, with or without an error; what was read,
// written out again, reads back without an error and with the same text.
// links: kredix_platform
// seeds: rtf

#include "platform/rtf/TRtfReader.h"
#include "platform/rtf/TRtfWriter.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QTextDocument>

using namespace kredix;
using namespace kredix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTextDocument document;
    TRtfReader::Read(InputBytes(data, size), document);
    QTextDocument again;
    Require(TRtfReader::Read(TRtfWriter::Write(document), again), "the reader reads what the writer writes");
    Require(again.toPlainText() == document.toPlainText(), "written text reads back unchanged");
    return 0;
}
