#include "macro/forms/TFormReader.h"

#include "macro/component/TLMComp.h"
#include "macro/forms/FormTexts.h"
#include "macro/forms/TComponentClasses.h"
#include "macro/forms/TForm.h"
#include "macro/forms/TMethodPlaceholders.h"
#include "platform/system/Exception.h"
#include "platform/system/QuotedText.h"

#include <QApplication>

namespace kredix::forms {

namespace {

// The most components one form file may create.
constexpr std::size_t kMaxComponents = 10000;

class TFormBuilder {
public:
    explicit TFormBuilder(TForm& form) : FForm(form), FContext{&FFixups} {}

    void Build(const TStreamObject& root)
    {
        FForm.setObjectName(UniqueFormName(QString::fromLatin1(root.Name), &FForm));
        ApplyProperties(&FForm, FormClass(), root.Properties);
        AddChildren(root);
        ResolveReferences();
        for (QObject* component : FCreated)
            if (auto* script = qobject_cast<TParComp*>(component))
                script->Loaded();
    }

private:
    void AddChildren(const TStreamObject& record)
    {
        for (const TStreamObject& child : record.Children) {
            const TComponentClass* cls = FindComponentClass(child.ClassName);
            if (cls == nullptr)
                throw Exception(texts::kClassNotFound.arg(QuotedCp1250(child.ClassName)));
            if (FCreated.size() >= kMaxComponents)
                throw Exception(texts::kInvalidStreamFormat);
            QObject* component = cls->Create(&FForm);
            component->setObjectName(QString::fromLatin1(child.Name));
            FCreated.push_back(component);
            ApplyProperties(component, *cls, child.Properties);
            AddChildren(child);
        }
    }

    void ApplyProperties(QObject* component, const TComponentClass& cls, const std::vector<TStreamProperty>& list)
    {
        for (const TStreamProperty& property : list) {
            if (property.Value.Kind == TStreamValue::TKind::vkIdent && IsEventProperty(component, cls, property.Name)) {
                AddMethodPlaceholder(component, property.Name, QString::fromLatin1(property.Value.Ident));
                continue;
            }
            SetStreamProperty(component, cls, property, FContext);
        }
    }

    // A component by name; the form by its name or as "Owner", as references to it are written.
    QObject* FindComponent(const QByteArray& name) const
    {
        for (QObject* component : FCreated)
            if (component->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return component;
        if (FForm.objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0 || name == "Owner")
            return &FForm;
        return nullptr;
    }

    void ResolveReferences()
    {
        for (const TReferenceFixup& fixup : FFixups)
            if (auto* script = qobject_cast<TLMComp*>(fixup.Component))
                script->SetControlLink(FindComponent(fixup.TargetName));
    }

    TForm& FForm;
    std::vector<TReferenceFixup> FFixups;
    TPropertyContext FContext;
    std::vector<QObject*> FCreated;
};

bool NameTaken(const QString& name, const TForm* self)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != self && qobject_cast<TForm*>(widget) && widget->objectName() == name)
            return true;
    return false;
}

} // namespace

QString UniqueFormName(const QString& name, const TForm* self)
{
    if (!NameTaken(name, self))
        return name;
    for (int n = 1;; ++n) {
        const QString candidate = name + QLatin1Char('_') + QString::number(n);
        if (!NameTaken(candidate, self))
            return candidate;
    }
}

void ReadFormComponents(const TStreamObject& root, TForm& form)
{
    TFormBuilder(form).Build(root);
}

} // namespace kredix::forms
