#include "platform/metafile/TMetafile.h"

#include "platform/metafile/TMetafileReader.h"
#include "platform/system/SafeFileRead.h"

namespace kredix {

QString MetafileErrorText(TMetafileError error)
{
    switch (error) {
    case TMetafileError::meNone: return QString();
    case TMetafileError::meCannotRead: return QStringLiteral("Nie można odczytać pliku metapliku.");
    case TMetafileError::meUnknownFormat: return QStringLiteral("Plik nie jest metaplikiem Windows (EMF ani WMF).");
    case TMetafileError::meBadHeader: return QStringLiteral("Nagłówek metapliku jest uszkodzony.");
    case TMetafileError::meBadChecksum: return QStringLiteral("Suma kontrolna nagłówka metapliku jest błędna.");
    case TMetafileError::meTruncated: return QStringLiteral("Metaplik jest niekompletny (plik został ucięty).");
    case TMetafileError::meBadRecordSize: return QStringLiteral("Metaplik zawiera rekord o błędnym rozmiarze.");
    case TMetafileError::meBadRecord: return QStringLiteral("Metaplik zawiera uszkodzony rekord.");
    case TMetafileError::meUnknownRecord: return QStringLiteral("Metaplik zawiera rekord nieznanego typu.");
    case TMetafileError::meBadObjectIndex: return QStringLiteral("Metaplik odwołuje się do nieistniejącego obiektu.");
    case TMetafileError::meNoEndRecord: return QStringLiteral("Metaplik nie ma rekordu końca pliku.");
    }
    return QString();
}

QString MetafileLoadErrorText(const QString& fileName, TMetafileError error, const QString& reason)
{
    return error == TMetafileError::meCannotRead ? CannotReadFileMessage(fileName, reason) : MetafileErrorText(error);
}

TMetafileError TMetafile::LoadFromBytes(const QByteArray& bytes)
{
    return TMetafileReader(bytes).Read(*this);
}

TMetafileError TMetafile::LoadFromFile(const QString& fileName, QString* reason)
{
    QByteArray bytes;
    if (!ReadFileSafely(fileName, bytes, reason))
        return TMetafileError::meCannotRead;
    return LoadFromBytes(bytes);
}

QByteArrayView TMetafile::RecordBytes(const TMetafileRecord& record) const
{
    const auto size = static_cast<std::uint64_t>(FBytes.size());
    if (record.Offset > size || record.Size > size - record.Offset)
        return QByteArrayView();
    return QByteArrayView(FBytes.constData() + record.Offset, record.Size);
}

} // namespace kredix
