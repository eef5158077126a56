// The metafile reader and player. Any bytes load or are refused, and a refusal leaves the value
// empty. A loaded metafile plays onto a recording canvas and into a small image, upright and
// mirrored, and the canvas comes back as it was; played into the EMF and WMF writers, it gives
// files that the reader loads again.
// links: kredix_platform
// seeds: metafile

#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TPainterCanvasBackend.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/metafile/TWmfCanvasBackend.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QImage>

using namespace kredix;
using namespace kredix::fuzz;

namespace {

constexpr int kSide = 48;

void PlayOntoRecorder(const TMetafile& metafile)
{
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    TMetafilePlayer::Play(metafile, canvas, {0, 0, kSide, kSide});
    Require(canvas.WorldTransform().isIdentity(), "playing restores the world transform");
    Require(canvas.ClipRegion().IsNone(), "playing restores the clip");
    Require(!canvas.InPath(), "playing ends the paths it began");
}

void PlayIntoImage(const TMetafile& metafile)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPainterCanvasBackend painter(&image);
    TCanvas canvas(&painter);
    TMetafilePlayer::Play(metafile, canvas, {kSide, 0, 0, kSide});
}

template <class TBackend>
void PlayThroughWriter(const TMetafile& metafile, TBackend& backend)
{
    {
        TCanvas canvas(&backend);
        TMetafilePlayer::Play(metafile, canvas, {0, 0, kSide, kSide});
    }
    TMetafile written;
    Require(written.LoadFromBytes(backend.Finish()) == TMetafileError::meNone,
            "the reader loads what the writer writes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMetafile metafile;
    const TMetafileError error = metafile.LoadFromBytes(InputBytes(data, size).toByteArray());
    Require((error == TMetafileError::meNone) != metafile.IsEmpty(), "a metafile loads exactly when it is accepted");
    if (error != TMetafileError::meNone)
        return 0;
    Require(!metafile.Records().empty(), "a loaded metafile ends with its end record");
    PlayOntoRecorder(metafile);
    PlayIntoImage(metafile);
    TEmfCanvasBackend emf(QRect(0, 0, kSide, kSide), 4);
    PlayThroughWriter(metafile, emf);
    TWmfCanvasBackend wmf(QRect(0, 0, kSide, kSide), 96);
    PlayThroughWriter(metafile, wmf);
    return 0;
}
