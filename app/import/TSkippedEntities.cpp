#include "app/import/TSkippedEntities.h"

#include "app/import/ImportTexts.h"
#include "document/dxf/DxfTexts.h"
#include "platform/system/QuotedText.h"

namespace kdraw {

void TSkippedEntities::Count(QByteArrayView typeName)
{
    const QString name = kredix::QuotedCp1250(typeName);
    for (auto& [kind, count] : FKinds)
        if (kind == name) {
            ++count;
            return;
        }
    if (FKinds.size() < kMaxKinds)
        FKinds.emplace_back(name, 1);
    else
        ++FOthers;
}

QString TSkippedEntities::List() const
{
    QString text = kredix::dxftext::SkippedIntro;
    for (const auto& [kind, count] : FKinds)
        text += QStringLiteral("\r\n%1: %2").arg(kind).arg(count);
    if (FOthers > 0)
        text += QStringLiteral("\r\n%1: %2").arg(texts::kOtherEntityTypes).arg(FOthers);
    return text;
}

QString TSkippedEntities::Notice(bool drewNothing) const
{
    if (!drewNothing)
        return IsEmpty() ? QString() : List();
    return IsEmpty() ? kredix::dxftext::NothingDrawn : kredix::dxftext::NothingDrawn + QStringLiteral("\r\n") + List();
}

} // namespace kdraw
