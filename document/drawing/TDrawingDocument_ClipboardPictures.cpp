// TDrawingDocument: the pictures of the selection that a copy puts beside the drawing's own figure
// data, so that other programs can paste a picture.

#include "document/drawing/TDrawingDocument.h"

#include "platform/metafile/TMetafile.h"
#include "platform/system/Exception.h"

#include <QMimeData>

namespace kredix {

// An enhanced metafile and a placeable Windows metafile of the selection at 4 pixels per
// millimetre; a picture that cannot be made (too large for its format) is left out.
void TDrawingDocument::AddSelectionPictures(QMimeData& data)
{
    for (const bool placeable : {false, true}) {
        try {
            data.setData(QLatin1String(placeable ? kWmfMimeType : kEmfMimeType), SelectionMetafileBytes(placeable));
        } catch (const Exception&) {
            data.removeFormat(QLatin1String(placeable ? kWmfMimeType : kEmfMimeType));
        }
    }
}

} // namespace kredix
