#include "macro/component/TParamCollection.h"

#include "macro/value/TValueOps.h"
#include "platform/system/TTextCodec.h"

namespace kredix {

QString TParamItem::AsString() const
{
    const std::string text = ValueOps::ToText(Value);
    return FromCp1250(QByteArrayView(text.data(), qsizetype(text.size())));
}

TParamItem* TParamCollection::FindParam(const QString& name)
{
    for (TParamItem& item : FItems)
        if (item.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

const TParamItem* TParamCollection::FindParam(const QString& name) const
{
    return const_cast<TParamCollection*>(this)->FindParam(name);
}

bool TParamCollection::HasExactName(const QString& name) const
{
    for (const TParamItem& item : FItems)
        if (item.Name == name)
            return true;
    return false;
}

TParamItem& TParamCollection::Add(const QString& name)
{
    FItems.push_back(TParamItem{name, TValue()});
    return FItems.back();
}

void TParamCollection::Delete(qsizetype index)
{
    if (index >= 0 && index < Count())
        FItems.erase(FItems.begin() + index);
}

void TParamCollection::AssignValues(const TParamCollection& other)
{
    for (TParamItem& item : FItems)
        if (const TParamItem* source = other.FindParam(item.Name))
            item.Value = source->Value;
}

} // namespace kredix
