#include "macro/component/TLineList.h"

#include "platform/system/SafeFileRead.h"
#include "platform/system/TTextCodec.h"

#include <QRegularExpression>

namespace kredix {

TLineList& TLineList::operator=(const TLineList& other)
{
    if (this != &other)
        Assign(other.FLines);
    return *this;
}

void TLineList::Changed() const
{
    if (FOnChange)
        FOnChange();
}

void TLineList::Add(const QString& line)
{
    FLines.append(line);
    Changed();
}

void TLineList::Insert(qsizetype index, const QString& line)
{
    FLines.insert(qBound(qsizetype(0), index, FLines.size()), line);
    Changed();
}

void TLineList::Delete(qsizetype index)
{
    if (index < 0 || index >= FLines.size())
        return;
    FLines.removeAt(index);
    Changed();
}

void TLineList::Set(qsizetype index, const QString& line)
{
    if (index < 0 || index >= FLines.size())
        return;
    FLines[index] = line;
    Changed();
}

void TLineList::Clear()
{
    FLines.clear();
    Changed();
}

void TLineList::Assign(const QStringList& lines)
{
    FLines = lines;
    Changed();
}

QString TLineList::Text() const
{
    return FLines.join(QStringLiteral("\r\n"));
}

void TLineList::SetText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    FLines = text.isEmpty() ? QStringList() : text.split(lineBreak);
    Changed();
}

bool TLineList::LoadFromFile(const QString& path, QString* reason)
{
    QByteArray bytes;
    if (!ReadFileSafely(path, bytes, reason))
        return false;
    QString text = FromCp1250(bytes);
    // A final line break ends the last line rather than starting an empty one.
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(text.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    SetText(text);
    return true;
}

} // namespace kredix
