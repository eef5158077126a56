#pragma once
// The one-line number-entry dialog: a caption, a prompt, an edit field, OK and Cancel.
// Created for one question and freed by its caller. Of the printable characters the edit field
// lets only digits (and, for a decimal number, one separator) be typed; editing and navigation
// keys work as in any field. Text that still is no number (pasted, for instance) is reported
// through the error handler after the dialog closed, and the caller's value stays unchanged.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kredix {

class TfrmInput : public QDialog {
    Q_OBJECT

public:
    using TErrorHandler = std::function<void(const QString& message)>;

    explicit TfrmInput(QWidget* parent = nullptr);

    // Show value (fixed-point, 3 decimals, the process decimal separator) modally. True with
    // value set when the user confirmed a non-empty number; false with value unchanged when
    // the dialog was cancelled, closed, confirmed empty, or the text was no number.
    bool InputFloat(const QString& caption, const QString& prompt, double& value);
    // The same for an integer shown in decimal.
    bool InputInteger(const QString& caption, const QString& prompt, int& value);

    // Reports a text that is no number; by default an error box.
    void SetErrorHandler(TErrorHandler handler);

    // Conversion rules: every "," and "." counts as the decimal separator; blanks around the
    // number are ignored; anything else that is no finite number gives nothing.
    static std::optional<double> ParseFloat(const QString& text);
    static std::optional<int> ParseInteger(const QString& text);
    static QString FormatFloat(double value);

    QLabel* lbPrompt() const { return FPrompt; }
    QLineEdit* Edit1() const { return FEdit; }
    QPushButton* BitBtn1() const { return FOk; }
    QPushButton* BitBtn2() const { return FCancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TInputMode : std::uint8_t { imInteger = 0, imFloat = 1 };

    void BitBtn1Click();
    bool AcceptsCharacter(QChar c) const;
    // Shows why a key was refused and refuses the keys after it until a correction; true.
    bool RefuseKey();
    bool Run(TInputMode mode, const QString& caption, const QString& prompt, const QString& text);
    void ReportError(const QString& message) const;
    void CenterOnScreen();

    TInputMode FMode = TInputMode::imFloat;
    bool FRefusing = false; // a key was refused and the text not corrected since
    QLabel* FPrompt;
    QLineEdit* FEdit;
    QPushButton* FOk;
    QPushButton* FCancel;
    TErrorHandler FErrorHandler;
};

} // namespace kredix
