// The page menu, the colour palette, the export pen swatches and the transform bar.

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/PageCommands.h"
#include "app/mainwin/TColorSwatch.h"
#include "app/mainwin/TForm1.h"
#include "document/drawing/TPageSettings.h"
#include "editor/lumera/TLumera.h"
#include "editor/lumera/TLumeraTexts.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TPromptService.h"
#include "platform/ui/TErrorBox.h"
#include "platform/ui/TNumberBox.h"

#include <QAction>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QToolBar>

#include <limits>

namespace kdraw {

using kredix::Prompts;
using kredix::TColor;

namespace {

// The palette's swatches from top to bottom.
constexpr TColor kPalette[] = {
    kredix::clBlack, kredix::clGray, kredix::clSilver,  kredix::clWhite,  0x400000,       0x400040, 0x800040,
    kredix::clBlue,  0x804000,       0xA00000,          kredix::clPurple, 0xFF0080,       0x000040, kredix::clMaroon,
    0x004080,        kredix::clRed,  0x0080FF,          0x4080FF,         kredix::clTeal, 0xC08000, 0xFF8080,
    0xC08080,        kredix::clAqua, kredix::clFuchsia, 0x40FF00,         0x404000,       0x004000, kredix::clGreen,
    kredix::clLime,  0x80FF00,       0x80FF80,          kredix::clYellow, 0x80FFFF,       0x8000FF, 0xC080FF};

// The export pen swatches DK2 to DK9 (tags 1 to 8).
constexpr TColor kPenSwatches[] = {kredix::clBlack,  kredix::clBlue,   kredix::clRed,  kredix::clGreen,
                                   kredix::clPurple, kredix::clYellow, kredix::clAqua, kredix::clMaroon};

struct TSpinEntry {
    const char* Hint;
    double Min, Max, Step;
    int Decimals;
    double Value;
};

constexpr TSpinEntry kSpins[] = {{"Obrót o kąt...", -180, 180, 1, 2, 0},
                                 {"Szerokość obiektu", 1, 10000, 0.5, 1, 100},
                                 {"Wysokość obiektu", 1, 10000, 0.5, 1, 100},
                                 {"Przesuń do X=...", -1000, 1000, 1, 1, 10},
                                 {"Przesuń do Y=...", -1000, 1000, 1, 1, 10}};

QDoubleSpinBox* MakeSpin(const TSpinEntry& entry, int index, QWidget* parent)
{
    auto* spin = new kredix::TNumberBox(parent);
    spin->setObjectName(QStringLiteral("RxSpinEdit%1").arg(index));
    spin->setToolTip(QString::fromUtf8(entry.Hint));
    spin->setRange(entry.Min, entry.Max);
    spin->setSingleStep(entry.Step);
    spin->setDecimals(entry.Decimals);
    spin->setValue(entry.Value);
    return spin;
}

} // namespace

void TForm1::BuildTransformBar()
{
    QToolBar* bar = Toolbar(QStringLiteral("Toolbar975"));
    const auto button = [&](const char* name, const char* caption, const char* hint, void (TForm1::*click)(),
                            bool available) {
        QAction* action = bar->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(name));
        action->setToolTip(QString::fromUtf8(hint));
        action->setEnabled(available);
        connect(action, &QAction::triggered, this, [this, click] { kredix::GuardedCall([&] { (this->*click)(); }); });
        FActions.insert(action->objectName(), action);
        FTransformBarButtons.append(action);
    };
    button("ChangeButton", "Obrót", "Wykonaj obrót", &TForm1::ChangeButtonClick2, true);
    bar->addWidget(FSpin[0] = MakeSpin(kSpins[0], 1, bar));
    button("ResizeButton", "Skalowanie", "Przeskaluj do wybranych rozmiarów", &TForm1::ChangeButtonClick, true);
    bar->addWidget(FSpin[1] = MakeSpin(kSpins[1], 2, bar));
    bar->addWidget(FSpin[2] = MakeSpin(kSpins[2], 3, bar));
    button("MoveToButton", "Przesuń do", "Wykonaj przesunięcie do podanego punktu x,y", &TForm1::MoveToButtonClick,
           true);
    bar->addWidget(new QLabel(QStringLiteral(" X= "), bar));
    bar->addWidget(FSpin[3] = MakeSpin(kSpins[3], 4, bar));
    bar->addWidget(new QLabel(QStringLiteral(" Y= "), bar));
    bar->addWidget(FSpin[4] = MakeSpin(kSpins[4], 5, bar));
    button("MoveOButton", "Przesuń o", "Wykonaj przesunięcie o zadaną wartość x,y", &TForm1::MoveOButtonClick, true);
}

void TForm1::BuildPalette()
{
    QToolBar* bar = Toolbar(QStringLiteral("Toolbar9713"));
    auto* none = new TColorSwatch(std::nullopt, bar);
    none->setObjectName(QStringLiteral("Image1"));
    none->OnMouseDown = [this](Qt::MouseButton b) { kredix::GuardedCall([&] { Shape47MouseDown(b); }); };
    bar->addWidget(none);
    int index = 1;
    for (TColor color : kPalette) {
        auto* swatch = new TColorSwatch(color, bar);
        swatch->setObjectName(QStringLiteral("Shape%1").arg(index++));
        swatch->OnMouseDown = [this, color](Qt::MouseButton b) {
            kredix::GuardedCall([&] { Shape1MouseDown(b, color); });
        };
        bar->addWidget(swatch);
    }
}

void TForm1::BuildPenSwatches()
{
    QToolBar* bar = Toolbar(QStringLiteral("Toolbar9714"));
    for (int tag = 1; tag <= 8; ++tag) {
        auto* swatch = new TColorSwatch(kPenSwatches[tag - 1], bar);
        swatch->setObjectName(QStringLiteral("DK%1").arg(tag + 1));
        swatch->OnMouseDown = [this, tag](Qt::MouseButton) { kredix::GuardedCall([&] { PenSwatchClick(tag); }); };
        bar->addWidget(swatch);
    }
}

void TForm1::Shape1MouseDown(Qt::MouseButton button, TColor color)
{
    ApplySwatch(FLumera->Document(), button, color, BrushBoxStyle(), PenBoxStyle());
}

void TForm1::Shape47MouseDown(Qt::MouseButton button)
{
    ApplyNoColor(FLumera->Document(), button);
}

void TForm1::ChangeButtonClick2()
{
    RotateAboutLast(FLumera->Document(), FSpin[0]->value());
}

// The whole selection scales about the last selected figure's centre so that this figure gets
// the typed width and height; an axis on which it has no size is left alone. One undo step.
void TForm1::ChangeButtonClick()
{
    const kredix::TFigure* last = LastSelected();
    if (!last)
        return;
    const kredix::TDoubleRect box = last->GetBoundsRect();
    const TScaleFactors factors = ResizeFactors(box, FSpin[1]->value(), FSpin[2]->value());
    kredix::TDrawingDocument& drawing = FLumera->Document();
    const kredix::TUndoCommand command(drawing);
    drawing.RecordModifyUndo(nullptr);
    drawing.ScaleSelection(CentreOf(box), factors.X, factors.Y);
}

void TForm1::MoveToButtonClick()
{
    MoveLastTo(FLumera->Document(), FSpin[3]->value(), FSpin[4]->value());
}

void TForm1::MoveOButtonClick()
{
    MoveSelectionBy(FLumera->Document(), FSpin[3]->value(), FSpin[4]->value());
}

// --- Strona --------------------------------------------------------------------------------------

void TForm1::PageLayoutClick(int layout)
{
    FLumera->SetRepaintEnabled(false);
    FLumera->SetPageLayout(kredix::TPageLayout(layout));
    FLumera->FitToWindow();
    FLumera->SetScale(FLumera->Scale() - 5);
    FLumera->SetRepaintEnabled(true);
    FLumera->Refresh();
    ShowScale();
    FitPage();
    ShowScale();
    Action(QStringLiteral("ToolbarButton9720"))->setEnabled(true);
    SavePageSize();
}

void TForm1::CustomPageClick(int)
{
    const double oldWidth = FLumera->WorkWidth();
    const double oldHeight = FLumera->WorkHeight();
    const auto ask = [](const QString& prompt, double old) -> std::optional<double> {
        const auto answer = Prompts().QueryText(texts::kCustomPageCaption, prompt, QString::number(old));
        return answer.Accepted ? CustomPageSide(answer.Value) : std::optional<double>(old);
    };
    const std::optional<double> width = ask(texts::kPageWidthPrompt, oldWidth);
    if (!width)
        return;
    const std::optional<double> height = ask(texts::kPageHeightPrompt, oldHeight);
    if (!height)
        return;
    HideRulersAbove(*width, *height);
    FLumera->SetWorkHeight(*height);
    FLumera->SetWorkWidth(*width);
    FitPage();
    ShowScale();
    SavePageSize();
}

void TForm1::PageOrientClick(int orient)
{
    FLumera->SetRepaintEnabled(false);
    FLumera->SetPageOrient(kredix::TPageOrient(orient));
    FLumera->FitToWindow();
    FLumera->SetScale(FLumera->Scale() - 5);
    FLumera->SetRepaintEnabled(true);
    FLumera->Refresh();
}

void TForm1::RulerSystemClick(int system)
{
    FLumera->SetRulerSystem(kredix::TRulerSystem(system));
}

void TForm1::MapScale100Click(int)
{
    FLumera->Document().SetMapScale(100);
    FLumera->Refresh();
}

// A scale of 0 or less would make every dimension meaningless: it is refused with a word.
void TForm1::MapScaleOtherClick(int)
{
    const auto answer = Prompts().QueryInteger(kredix::texts::kMapScaleCaption, kredix::texts::kMapScalePrompt,
                                               FLumera->Document().GetMapScale());
    if (answer.Accepted && answer.Value <= 0)
        Prompts().ShowError(kredix::texts::NumberBoxRange.arg(1).arg(std::numeric_limits<int>::max()));
    else if (answer.Accepted)
        FLumera->Document().SetMapScale(answer.Value);
    FLumera->Refresh();
}

void TForm1::HorizontalZeroClick(int zero)
{
    FLumera->SetHorizontalZero(kredix::THorzZero(zero));
    FLumera->Refresh();
}

void TForm1::VerticalZeroClick(int zero)
{
    FLumera->SetVerticalZero(kredix::TVertZero(zero));
    FLumera->Refresh();
}

void TForm1::GridStepClick(int)
{
    const auto answer = Prompts().QueryFloat(texts::kGridStepCaption, texts::kGridStepPrompt, FLumera->GridStep());
    if (answer.Accepted && !kredix::SaneGridStep(answer.Value))
        Prompts().ShowError(kredix::texts::NumberBoxRange.arg(kredix::kMinGridStepMM).arg(kredix::kMaxGridStepMM));
    else if (answer.Accepted)
        FLumera->SetGridStep(answer.Value);
    FLumera->Refresh();
}

void TForm1::PageColorClick(int)
{
    const QColor color = QColorDialog::getColor(kredix::ToQColor(FLumera->PageColor()), this);
    if (color.isValid())
        FLumera->SetPageColor(kredix::FromQColor(color));
}

void TForm1::GridColorClick(int)
{
    const QColor color = QColorDialog::getColor(kredix::ToQColor(FLumera->GridColor()), this);
    if (color.isValid())
        FLumera->SetGridColor(kredix::FromQColor(color));
}

} // namespace kdraw
