#include "document/export/TPictureWriter.h"

#include "document/export/TExportTexts.h"
#include "platform/system/Exception.h"
#include "platform/system/SafeFileWrite.h"

#include <QBuffer>
#include <QFileInfo>

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace kredix {

namespace {

constexpr int kJpegQuality = 100;
constexpr int kGifColourBits = 8;

[[noreturn]] void ThrowNotWritten(const QString& fileName, const QString& reason)
{
    throw Exception(texts::kPictureNotWritten.arg(QFileInfo(fileName).fileName(), reason));
}

// giflib's output callback: appends to the QByteArray it was opened with.
int AppendGifBytes(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

struct TGifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

struct TColorMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The palette padded with black to the power of two GIF needs.
std::unique_ptr<ColorMapObject, TColorMapFree> PaletteOf(const QImage& indexed)
{
    const QList<QRgb> table = indexed.colorTable();
    int size = 2;
    while (size < table.size())
        size *= 2;
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colours[std::size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                   GifByteType(qBlue(table[i]))};
    return std::unique_ptr<ColorMapObject, TColorMapFree>(GifMakeMapObject(size, colours.data()));
}

QPoint ProbeInside(const QImage& image, QPoint at)
{
    return image.rect().contains(at) ? at : QPoint(0, 0);
}

bool PutGif(GifFileType* gif, const QImage& indexed, QPoint transparentAt)
{
    const auto palette = PaletteOf(indexed);
    if (!palette)
        return false;
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, indexed.width(), indexed.height(), kGifColourBits, 0, palette.get()) == GIF_ERROR)
        return false;
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0,
                                 indexed.pixelIndex(ProbeInside(indexed, transparentAt))};
    GifByteType extension[4];
    const std::size_t extensionLength = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension) == GIF_ERROR)
        return false;
    if (EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_ERROR)
        return false;
    for (int y = 0; y < indexed.height(); ++y) {
        auto* row = const_cast<GifPixelType*>(indexed.constScanLine(y));
        if (EGifPutLine(gif, row, indexed.width()) == GIF_ERROR)
            return false;
    }
    return true;
}

QByteArray EncodeRaster(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        return {};
    return bytes;
}

QByteArray Encode(const QImage& image, TPictureFormat format, QPoint transparentAt)
{
    switch (format) {
    case TPictureFormat::pfBitmap: return EncodeRaster(image, "BMP", -1);
    case TPictureFormat::pfJpeg: return EncodeRaster(image, "JPEG", kJpegQuality);
    case TPictureFormat::pfPng: return EncodeRaster(image, "PNG", -1);
    case TPictureFormat::pfGif: return GifBytes(image, transparentAt);
    }
    return {};
}

} // namespace

QByteArray GifBytes(const QImage& image, QPoint transparentAt)
{
    if (image.isNull())
        return {};
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, TGifCloser> gif(EGifOpen(&bytes, AppendGifBytes, &error));
    if (!gif || !PutGif(gif.get(), indexed, transparentAt))
        return {};
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR)
        return {};
    return bytes;
}

void WritePicture(const QImage& image, TPictureFormat format, const QString& fileName, QPoint transparentAt)
{
    WritePictureBytes(Encode(image, format, transparentAt), fileName);
}

void WritePictureBytes(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.isEmpty())
        ThrowNotWritten(fileName, texts::kPictureNotEncoded);
    QString error;
    if (!WriteFileSafely(fileName, bytes, &error))
        ThrowNotWritten(fileName, error);
}

} // namespace kredix
