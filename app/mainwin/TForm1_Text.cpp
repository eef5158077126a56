// The text toolbar "Napisy": bold, italic and underline, font name, colour and size of the
// selected texts; the canvas keeps the toolbar in step with the selection through its state
// broadcasters.

#include "app/mainwin/TForm1.h"
#include "document/drawing/TDrawingStateIds.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TRounding.h"
#include "platform/ui/TErrorBox.h"
#include "platform/ui/TNumberBox.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolBar>

namespace kdraw {

using kredix::TColor;

namespace {

// The colours the colour box offers.
constexpr TColor kTextColors[] = {kredix::clBlack,  kredix::clMaroon,  kredix::clGreen, 0x008080,
                                  kredix::clNavy,   kredix::clPurple,  kredix::clTeal,  kredix::clGray,
                                  kredix::clSilver, kredix::clRed,     kredix::clLime,  kredix::clYellow,
                                  kredix::clBlue,   kredix::clFuchsia, kredix::clAqua,  kredix::clWhite};

QIcon ColorIcon(TColor color)
{
    QPixmap swatch(16, 12);
    swatch.fill(kredix::ToQColor(color));
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return QIcon(swatch);
}

int ColorIndex(QComboBox& box, TColor color)
{
    int index = box.findData(color);
    if (index < 0) {
        box.addItem(ColorIcon(color), QString(), color);
        index = box.count() - 1;
    }
    return index;
}

} // namespace

void TForm1::BuildTextToolbar()
{
    QToolBar* bar = Toolbar(QStringLiteral("Toolbar976"));
    FFontBox = new QFontComboBox(bar);
    FFontBox->setObjectName(QStringLiteral("FontComboBox1"));
    FFontBox->setToolTip(QStringLiteral("Nazwa fontu"));
    bar->addWidget(FFontBox);
    FColorBox = new QComboBox(bar);
    FColorBox->setObjectName(QStringLiteral("ColorComboBox1"));
    FColorBox->setToolTip(QStringLiteral("Kolor napisu"));
    for (TColor color : kTextColors)
        FColorBox->addItem(ColorIcon(color), QString(), color);
    bar->addWidget(FColorBox);
    FTextSize = new kredix::TNumberBox(bar);
    FTextSize->setObjectName(QStringLiteral("TextSizeCombo"));
    FTextSize->setToolTip(QStringLiteral("Wielkość tekstu w punktach"));
    FTextSize->setRange(1, 1000);
    FTextSize->setDecimals(1);
    FTextSize->setValue(10);
    // The height is applied once it is confirmed (Enter, leaving the box, a step of its arrows),
    // not at every key typed into it.
    FTextSize->setKeyboardTracking(false);
    bar->addWidget(FTextSize);
    connect(FFontBox, &QFontComboBox::currentFontChanged, this,
            [this] { kredix::GuardedCall([this] { FontComboBox1Change(); }); });
    connect(FColorBox, &QComboBox::currentIndexChanged, this,
            [this] { kredix::GuardedCall([this] { ColorComboBox1Change(); }); });
    connect(FTextSize, &QDoubleSpinBox::valueChanged, this,
            [this] { kredix::GuardedCall([this] { TextSizeComboChange(); }); });
}

void TForm1::SubscribeTextToolbar()
{
    const auto listener = [this](int id, int state, const QString& text, double value, std::uint8_t flag) {
        CanvasPropertyChanged(id, state, text, value, flag);
    };
    for (int id : {kredix::kFontColorEngineId, kredix::kFontNameEngineId, kredix::kTextHeightEngineId,
                   kredix::kBoldEngineId, kredix::kItalicEngineId, kredix::kUnderlineEngineId})
        FLumera->AddEventListener(id, this, listener);
}

void TForm1::CanvasPropertyChanged(int id, int state, const QString& text, double value, std::uint8_t flag)
{
    FShowingCanvasState = true;
    switch (id) {
    case kredix::kBoldEngineId: Action(QStringLiteral("ButtonBold"))->setChecked(state != 0); break;
    case kredix::kItalicEngineId: Action(QStringLiteral("ButtonItalic"))->setChecked(state != 0); break;
    case kredix::kUnderlineEngineId: Action(QStringLiteral("ButtonUnderline"))->setChecked(state != 0); break;
    case kredix::kFontColorEngineId:
        if (flag)
            FColorBox->setCurrentIndex(ColorIndex(*FColorBox, state));
        else
            FColorBox->setEnabled(false);
        break;
    case kredix::kFontNameEngineId:
        if (flag)
            FFontBox->setCurrentFont(QFont(text));
        else
            FFontBox->setEnabled(false);
        break;
    case kredix::kTextHeightEngineId:
        if (flag)
            FTextSize->setValue(kredix::RoundHalfEven(value));
        else
            FTextSize->setEnabled(false);
        break;
    default: break;
    }
    FShowingCanvasState = false;
}

void TForm1::TextStyleClick(int kind)
{
    kredix::TDrawingDocument& drawing = FLumera->Document();
    if (!drawing.SelectionHasText())
        return;
    const char* name = kind == 12 ? "ButtonBold" : kind == 13 ? "ButtonItalic" : "ButtonUnderline";
    const bool down = Action(QLatin1String(name))->isChecked();
    if (kind == 14)
        drawing.Font().Underline = down;
    drawing.ModifyTextAndFont(std::uint8_t(kind), QString(), 0, 0, down);
}

void TForm1::FontComboBox1Change()
{
    kredix::TDrawingDocument& drawing = FLumera->Document();
    if (FShowingCanvasState || !drawing.SelectionHasText())
        return;
    const QString name = FFontBox->currentFont().family();
    drawing.Font().Name = name;
    drawing.ModifyTextAndFont(7, name, 0, 0, 0);
}

void TForm1::ColorComboBox1Change()
{
    kredix::TDrawingDocument& drawing = FLumera->Document();
    if (FShowingCanvasState || !drawing.SelectionHasText())
        return;
    const TColor color = FColorBox->currentData().toInt();
    drawing.Font().Color = color;
    drawing.ModifyTextAndFont(10, QString(), color, 0, 0);
}

void TForm1::TextSizeComboChange()
{
    kredix::TDrawingDocument& drawing = FLumera->Document();
    if (FShowingCanvasState || !drawing.SelectionHasText())
        return;
    const double height = FTextSize->value();
    // The change shows the selection's state again while it runs, and that state may still name
    // the height before the change: the box must not apply that one in turn.
    const QSignalBlocker quiet(FTextSize);
    const kredix::TUndoCommand command(drawing);
    drawing.SetDefaultTextHeight(kredix::RoundHalfEven(height));
    drawing.ModifyTextAndFont(8, QString(), height, 0, 0);
}

} // namespace kdraw
