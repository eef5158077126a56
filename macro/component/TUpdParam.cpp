#include "macro/component/TUpdParam.h"

#include "macro/component/TLineList.h"
#include "macro/component/TParamCollection.h"
#include "platform/system/TTextCodec.h"

namespace kredix {

namespace {

QByteArray LinesBytes(const TLineList& lines)
{
    return ToCp1250(lines.Text());
}

std::vector<TParamRef> ScanBytes(const QByteArray& bytes, QChar paramChar)
{
    TUpdParam scanner(std::string_view(bytes.constData(), std::size_t(bytes.size())), char(paramChar.toLatin1()));
    scanner.Compile();
    return scanner.References();
}

QString NameOf(const TParamRef& ref)
{
    return FromCp1250(QByteArrayView(ref.Name.data(), qsizetype(ref.Name.size())));
}

} // namespace

TUpdParam::TUpdParam(std::string_view text, char paramChar) : TLMCompiler(text, nullptr), FParamChar(paramChar) {}

void TUpdParam::Compile()
{
    FReferences.clear();
    while (true) {
        const TToken next = PeekToken();
        if (next.Is(tkEnd))
            return;
        GetToken();
        if (!next.Is(static_cast<unsigned char>(FParamChar)))
            continue;
        const std::size_t position = Position();
        const TToken name = PeekToken();
        if (name.Is(tkIdentifier) && name.Start == position) {
            GetToken();
            FReferences.push_back(TParamRef{name.Text, position});
        }
    }
}

std::vector<TParamRef> ScanParams(const TLineList& lines, QChar paramChar)
{
    return ScanBytes(LinesBytes(lines), paramChar);
}

void SyncParams(TParamCollection& params, const TLineList& lines, QChar paramChar)
{
    const std::vector<TParamRef> refs = ScanParams(lines, paramChar);
    for (qsizetype i = params.Count() - 1; i >= 0; --i) {
        const QString& name = params.Item(i).Name;
        bool referenced = false;
        for (const TParamRef& ref : refs)
            referenced = referenced || NameOf(ref).compare(name, Qt::CaseInsensitive) == 0;
        if (!referenced)
            params.Delete(i);
    }
    for (const TParamRef& ref : refs)
        if (!params.HasExactName(NameOf(ref)))
            params.Add(NameOf(ref));
}

void SubstituteParams(TLineList& lines, const TParamCollection& params, QChar paramChar)
{
    QByteArray text = LinesBytes(lines);
    const std::vector<TParamRef> refs = ScanBytes(text, paramChar);
    qsizetype shift = 0;
    for (const TParamRef& ref : refs) {
        const TParamItem* item = params.FindParam(NameOf(ref));
        const QByteArray value = item == nullptr ? QByteArray() : ToCp1250(item->AsString());
        const qsizetype at = qsizetype(ref.Position) - 1 + shift;
        const qsizetype removed = 1 + qsizetype(ref.Name.size());
        text.replace(at, removed, value);
        shift += value.size() - removed;
    }
    lines.SetText(FromCp1250(text));
}

} // namespace kredix
