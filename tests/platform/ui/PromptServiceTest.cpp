#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/ui/TQtPromptService.h"
#include "tests/RealBoxKeys.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

using namespace kredix;

TEST(ScriptedPrompts, AnswersInOrderAndRecordsEveryRequest)
{
    TScriptedPromptService fake;
    TPromptServiceScope scope(fake);
    fake.AnswerMessage(TModalResult::mrNo)
        .AnswerFloat(2.5)
        .CancelQuery(TPromptKind::pkInteger)
        .AnswerText(QStringLiteral("abc"))
        .AnswerFile(QStringLiteral("/tmp/a.lmd"))
        .AnswerFile(QString())
        .AnswerFiles({QStringLiteral("/x/1.lmb"), QStringLiteral("/x/2.lmb")});

    EXPECT_EQ(
        Prompts().MessageDlg(QStringLiteral("Czy chcesz rysować od początku?"), TMsgDlgType::mtConfirmation, mbYesNo),
        TModalResult::mrNo);
    const auto f = Prompts().QueryFloat(QStringLiteral("Odstęp siatki"), QStringLiteral("Wprowadź odstęp:"), 1.0);
    EXPECT_TRUE(f.Accepted);
    EXPECT_EQ(f.Value, 2.5);
    EXPECT_FALSE(Prompts().QueryInteger(QStringLiteral("Skala"), QStringLiteral("x"), 7).Accepted);
    EXPECT_EQ(Prompts().QueryText(QStringLiteral("T"), QStringLiteral("P"), QString()).Value, QStringLiteral("abc"));
    TFileDialogRequest open;
    open.Caption = QStringLiteral("Otwórz rysunek");
    open.Filter = QStringLiteral("Rysunki Kredix|*.lmd");
    open.InitialDir = QStringLiteral("/d");
    EXPECT_EQ(Prompts().OpenFile(open), QStringLiteral("/tmp/a.lmd"));
    EXPECT_TRUE(Prompts().SaveFile(open).isEmpty());
    EXPECT_EQ(Prompts().OpenFiles(open).size(), 2);

    EXPECT_TRUE(fake.AllAnswered());
    const auto& r = fake.Requests();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].Kind, TPromptKind::pkMessage);
    EXPECT_EQ(r[0].Caption, texts::CaptionConfirmation);
    EXPECT_EQ(r[0].MessageKind, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(r[0].Buttons, mbYesNo);
    EXPECT_EQ(r[1].Caption, QStringLiteral("Odstęp siatki"));
    EXPECT_EQ(r[1].Text, QStringLiteral("Wprowadź odstęp:"));
    EXPECT_EQ(r[4].Filter, QStringLiteral("Rysunki Kredix|*.lmd"));
    EXPECT_EQ(r[4].InitialDir, QStringLiteral("/d"));
    EXPECT_EQ(r[5].Kind, TPromptKind::pkSaveFile);
}

// A file dialog reports the filter entry that was chosen only when a file was chosen.
TEST(ScriptedPrompts, ChosenFilterIsReportedWithTheFile)
{
    TScriptedPromptService prompts;
    prompts.AnswerFile(QStringLiteral("/tmp/a.jpg"), 3).AnswerFile(QString(), 2).AnswerFile(QStringLiteral("/tmp/b"));
    int chosen = 0;
    TFileDialogRequest request;
    request.ChosenFilter = &chosen;
    EXPECT_EQ(prompts.SaveFile(request), QStringLiteral("/tmp/a.jpg"));
    EXPECT_EQ(chosen, 3);
    EXPECT_TRUE(prompts.SaveFile(request).isEmpty());
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(prompts.OpenFile(request), QStringLiteral("/tmp/b"));
    EXPECT_EQ(chosen, 3);
    EXPECT_TRUE(prompts.AllAnswered());
}

// The drawing dialogs are recorded as such and answered by file answers; every file request
// records the filter entry it shows first.
TEST(ScriptedPrompts, DrawingDialogsAreRecordedAsTheirOwnKind)
{
    TScriptedPromptService prompts;
    prompts.AnswerFile(QStringLiteral("/r/a.lmd")).AnswerFile(QString()).AnswerFile(QStringLiteral("/r/c.jpg"));
    TFileDialogRequest request;
    EXPECT_EQ(prompts.OpenDrawing(request), QStringLiteral("/r/a.lmd"));
    EXPECT_TRUE(prompts.SaveDrawing(request).isEmpty());
    request.FilterIndex = 5;
    EXPECT_EQ(prompts.OpenFile(request), QStringLiteral("/r/c.jpg"));
    ASSERT_EQ(prompts.Requests().size(), 3u);
    EXPECT_EQ(prompts.Requests()[0].Kind, TPromptKind::pkOpenDrawing);
    EXPECT_EQ(prompts.Requests()[1].Kind, TPromptKind::pkSaveDrawing);
    EXPECT_EQ(prompts.Requests()[2].FilterIndex, 5);
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST(ScriptedPrompts, CaptionsFollowTheKindUnlessGiven)
{
    const std::pair<TMsgDlgType, QString> cases[] = {
        {TMsgDlgType::mtWarning, QStringLiteral("Ostrzeżenie")},
        {TMsgDlgType::mtError, QStringLiteral("Błąd")},
        {TMsgDlgType::mtInformation, QStringLiteral("Informacja")},
        {TMsgDlgType::mtConfirmation, QStringLiteral("Potwierdź")},
        {TMsgDlgType::mtCustom, QGuiApplication::applicationDisplayName()},
    };
    TScriptedPromptService fake;
    TPromptServiceScope scope(fake);
    for (const auto& [kind, caption] : cases) {
        fake.AnswerMessage(TModalResult::mrOk);
        Prompts().MessageDlg(QStringLiteral("x"), kind, mbOKOnly);
        EXPECT_EQ(fake.Requests().back().Caption, caption);
    }
    fake.AnswerMessage(TModalResult::mrCancel).AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    EXPECT_EQ(Prompts().MessageBox(QStringLiteral("Zły wpis"), QStringLiteral("Błąd w pliku DXF!"),
                                   TMsgDlgType::mtWarning, mbOKCancel),
              TModalResult::mrCancel);
    EXPECT_EQ(fake.Requests().back().Caption, QStringLiteral("Błąd w pliku DXF!"));
    Prompts().ShowMessage(QStringLiteral("Wydruk zakończony."));
    EXPECT_EQ(fake.Requests().back().Caption, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(fake.Requests().back().Buttons, mbOKOnly);
    Prompts().ShowError(QStringLiteral("Invalid Layer Number"));
    EXPECT_EQ(fake.Requests().back().MessageKind, TMsgDlgType::mtError);
    EXPECT_EQ(fake.Requests().back().Caption, texts::CaptionError);
}

TEST(ScriptedPrompts, PromptingBeyondTheScriptFailsLoudly)
{
    TScriptedPromptService fake;
    TPromptServiceScope scope(fake);
    EXPECT_THROW(Prompts().ShowMessage(QStringLiteral("nieoczekiwane")), EScriptedPrompt);
    fake.AnswerFloat(1.0);
    EXPECT_THROW(Prompts().QueryInteger(QStringLiteral("c"), QStringLiteral("p"), 0), EScriptedPrompt);
    EXPECT_EQ(fake.Failures().size(), 2);
    EXPECT_TRUE(fake.Failures()[0].contains(QStringLiteral("nieoczekiwane")));
    EXPECT_FALSE(fake.AllAnswered());
}

TEST(ScriptedPrompts, ScopeRestoresThePreviousService)
{
    TPromptService* before = &Prompts();
    {
        TScriptedPromptService fake;
        TPromptServiceScope scope(fake);
        EXPECT_EQ(&Prompts(), &fake);
    }
    EXPECT_EQ(&Prompts(), before);
}

TEST(QtPrompts, WindowsFiltersBecomeQtNameFilters)
{
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("Rysunki Kredix|*.lmd"), {QStringLiteral("Rysunki Kredix (*.lmd *.LMD)")}},
        {QStringLiteral("Bloki Kredix (*.lmb)|*.LMB"), {QStringLiteral("Bloki Kredix (*.lmb *.LMB)")}},
        {QStringLiteral("Pliki DXF (*.dxf)|*.dxf|Wszystkie pliki (*.*)|*.*"),
         {QStringLiteral("Pliki DXF (*.dxf *.DXF)"), QStringLiteral("Wszystkie pliki (*.*)")}},
        {QStringLiteral("Pliki (stare) i nowe|*.x"), {QStringLiteral("Pliki (stare) i nowe (*.x *.X)")}},
        {QStringLiteral("Pliki RTF|*.rtf|Pliki tekstowe|*.txt"),
         {QStringLiteral("Pliki RTF (*.rtf *.RTF)"), QStringLiteral("Pliki tekstowe (*.txt *.TXT)")}},
        {QStringLiteral("Pliki wektorowe|*.DXF;*.WMF; *.emf"),
         {QStringLiteral("Pliki wektorowe (*.dxf *.DXF *.wmf *.WMF *.emf *.EMF)")}},
        {QStringLiteral("Wszystkie|*.*|Bez wzorca"), {QStringLiteral("Wszystkie (*.*)")}},
        {QString(), {}},
        {QStringLiteral("Pusty|"), {}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(TQtPromptService::NameFilters(filter), expected) << filter.toStdString();
}

// Runs a real message box, presses the button labelled `press` and reports what the box showed.
struct TShownBox {
    QString Title;
    QStringList Labels;
    TModalResult Result = TModalResult::mrNone;
};

TShownBox RunRealBox(TMsgDlgType kind, TMsgDlgButtons buttons, const QString& press)
{
    TShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.Title = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) {
            shown.Labels.append(b->text());
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press) {
                b->click();
                return;
            }
        box->reject();
    });
    TQtPromptService qt;
    shown.Result = qt.Message({kind, QString(), QStringLiteral("Czy na pewno?"), buttons});
    return shown;
}

TEST(QtPrompts, FileDialogReportsTheChosenFilter)
{
    TQtPromptService service;
    QTemporaryDir dir;
    TFileDialogRequest request;
    request.Filter = QStringLiteral("Pliki A (*.a)|*.A|Pliki B (*.b)|*.B");
    request.InitialDir = dir.path();
    int chosen = 0;
    request.ChosenFilter = &chosen;
    const QString file = dir.path() + QStringLiteral("/plik.b");
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(service.SaveFile(request), file);
    EXPECT_EQ(chosen, 2);
}

// The dialog shows the entry the request names first; none named, or one outside the filter, the
// first entry.
// The real save dialog with a bare name typed into it and Enter pressed, as a user saves: the real
// question names the file the name becomes, and comes once (the dialog itself does not ask). Enter
// and Escape on it keep the file, no name comes back; Alt+T gives the name with its extension.
TEST(QtPrompts, ABareNameTypedIntoTheRealSaveDialogAsksAboutTheFileItBecomes)
{
    TQtPromptService service;
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("plan.lmd"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("stary rysunek");
    }
    TFileDialogRequest request;
    request.Filter = QStringLiteral("Rysunki Kredix|*.lmd");
    request.InitialDir = dir.path();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> answers[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_T, Qt::AltModifier}};
    for (const auto& [key, modifiers] : answers) {
        std::optional<test::TKeyOnBoxes> onQuestion;
        bool typed = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, QStringLiteral("plan"));
            onQuestion.emplace(key, modifiers);
            QTest::keyClick(name, Qt::Key_Return);
            typed = true;
        });
        const QString saved = service.SaveFile(request);
        ASSERT_TRUE(typed);
        const QString pressed = QKeySequence(key | modifiers).toString();
        EXPECT_EQ(onQuestion->Texts, QStringList{texts::ReplaceQuestion.arg(existing)}) << pressed.toStdString();
        EXPECT_EQ(onQuestion->LeftOpen, 0);
        EXPECT_TRUE(onQuestion->OtherDialogs.isEmpty()) << onQuestion->OtherDialogs.join(',').toStdString();
        EXPECT_EQ(saved, key == Qt::Key_T ? existing : QString()) << pressed.toStdString();
    }
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("stary rysunek"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plan"))));
}

TEST(QtPrompts, FileDialogShowsTheFilterTheRequestNames)
{
    TQtPromptService service;
    QTemporaryDir dir;
    const QString filter = QStringLiteral("Pliki A (*.a)|*.a|Pliki B (*.b)|*.b|Pliki C (*.c)|*.c");
    const QStringList names = TQtPromptService::NameFilters(filter);
    for (const auto& [index, shown] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{0, 0}, std::pair{4, 0},
                                       std::pair{-1, 0}, std::pair{std::numeric_limits<int>::min(), 0}}) {
        TFileDialogRequest request;
        request.Filter = filter;
        request.FilterIndex = index;
        request.InitialDir = dir.path();
        QString selected;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                selected = dialog->selectedNameFilter();
                dialog->reject();
            }
        });
        EXPECT_TRUE(service.OpenFile(request).isEmpty());
        EXPECT_EQ(selected, names[shown]) << "entry " << index;
    }
}

// The drawing requests go to the drawing dialogs the program installed; without them, to the
// standard file dialogs.
TEST(QtPrompts, DrawingRequestsGoToTheInstalledDrawingDialogs)
{
    struct TFakeDrawingDialogs : TDrawingDialogs {
        QString Open(const TFileDialogRequest& request) override
        {
            Asked << QStringLiteral("open ") + request.Caption;
            return QStringLiteral("/r/a.lmd");
        }
        QString Save(const TFileDialogRequest& request) override
        {
            Asked << QStringLiteral("save ") + request.Caption;
            return QStringLiteral("/r/b.lmd");
        }
        QStringList Asked;
    } drawingDialogs;
    TQtPromptService service;
    TFileDialogRequest request;
    request.Caption = QStringLiteral("Rysunek");
    QStringList standard;
    const auto closeStandard = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                standard << dialog->windowTitle();
                dialog->reject();
            }
        });
    };
    closeStandard();
    EXPECT_TRUE(service.OpenDrawing(request).isEmpty());
    closeStandard();
    EXPECT_TRUE(service.SaveDrawing(request).isEmpty());
    EXPECT_EQ(standard, (QStringList{QStringLiteral("Rysunek"), QStringLiteral("Rysunek")}));

    service.SetDrawingDialogs(&drawingDialogs);
    closeStandard();
    EXPECT_EQ(service.OpenDrawing(request), QStringLiteral("/r/a.lmd"));
    closeStandard();
    EXPECT_EQ(service.SaveDrawing(request), QStringLiteral("/r/b.lmd"));
    EXPECT_EQ(drawingDialogs.Asked, (QStringList{QStringLiteral("open Rysunek"), QStringLiteral("save Rysunek")}));
    QApplication::processEvents();
    EXPECT_EQ(standard.size(), 2) << "no standard dialog for the drawing requests";
}

// A file dialog asked for without a caption shows the standard Polish one, not an empty title.
TEST(QtPrompts, FileDialogsWithoutACaptionShowTheStandardOne)
{
    TQtPromptService service;
    QTemporaryDir dir;
    const auto titleOf = [&](const QString& caption, bool save) {
        TFileDialogRequest request;
        request.Caption = caption;
        request.InitialDir = dir.path();
        QString title;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                title = dialog->windowTitle();
                QMetaObject::invokeMethod(dialog, "reject");
            }
        });
        save ? service.SaveFile(request) : service.OpenFile(request);
        return title;
    };
    EXPECT_EQ(titleOf(QString(), false), QStringLiteral("Otwórz"));
    EXPECT_EQ(titleOf(QString(), true), QStringLiteral("Zapisz jako"));
    EXPECT_EQ(titleOf(QStringLiteral("Wczytaj makro"), false), QStringLiteral("Wczytaj makro"));
}

TEST(QtPrompts, MessageBoxShowsPolishCaptionAndButtons)
{
    const TShownBox yesNoCancel = RunRealBox(TMsgDlgType::mtConfirmation, mbYesNoCancel, texts::ButtonNo);
    EXPECT_EQ(yesNoCancel.Title, QStringLiteral("Potwierdź"));
    EXPECT_TRUE(yesNoCancel.Labels.contains(QStringLiteral("&Tak")));
    EXPECT_TRUE(yesNoCancel.Labels.contains(QStringLiteral("&Nie")));
    EXPECT_TRUE(yesNoCancel.Labels.contains(QStringLiteral("An&uluj")));
    EXPECT_EQ(yesNoCancel.Result, TModalResult::mrNo);

    EXPECT_EQ(RunRealBox(TMsgDlgType::mtWarning, mbYesNoCancel, texts::ButtonCancel).Result, TModalResult::mrCancel);
    const TShownBox ok = RunRealBox(TMsgDlgType::mtError, mbOKOnly, texts::ButtonOK);
    EXPECT_EQ(ok.Title, QStringLiteral("Błąd"));
    EXPECT_EQ(ok.Labels, QStringList{texts::ButtonOK});
    EXPECT_EQ(ok.Result, TModalResult::mrOk);
    // Closed without a button: the answer is Cancel.
    EXPECT_EQ(RunRealBox(TMsgDlgType::mtInformation, mbOKCancel, QString()).Result, TModalResult::mrCancel);
}

// What a key pressed on a real message box did: the answer, or that the box stayed open.
struct TKeyOutcome {
    TModalResult Result = TModalResult::mrNone;
    bool StayedOpen = false;
};

// Shows a real box through the Qt service and presses key where the keyboard focus is.
TKeyOutcome PressOnRealBox(const TMessageRequest& request, Qt::Key key,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    kredix::test::TKeyOnBoxes keys(key, modifiers);
    TQtPromptService qt;
    const TModalResult result = qt.Message(request);
    return {result, keys.LeftOpen > 0};
}

struct TKeyRow {
    const char* Name;
    TMsgDlgButtons Buttons;
    // The answer of Escape; mrNone: Escape leaves the box open.
    TModalResult Escape;
    TModalResult Enter;
};

// Escape is "back": Cancel where there is one, else No (a question's answer that changes
// nothing), else OK, else the only button; where none of these is shown Escape does nothing, so
// it never picks Yes, Abort, Retry, Ignore or All. Enter presses the first button in the order of
// the buttons' numbers (Cancel before Retry).
TEST(QtPrompts, EscapeGoesBackAndEnterPressesTheDefaultOnARealBox)
{
    using B = TMsgDlgBtn;
    using R = TModalResult;
    const TKeyRow rows[] = {
        {"Tak/Nie", mbYesNo, R::mrNo, R::mrYes},
        {"Tak/Nie/Anuluj", mbYesNoCancel, R::mrCancel, R::mrYes},
        {"OK", mbOKOnly, R::mrOk, R::mrOk},
        {"OK/Anuluj", mbOKCancel, R::mrCancel, R::mrOk},
        {"Tak/Nie/Wszystkie", {B::mbYes, B::mbNo, B::mbAll}, R::mrNo, R::mrYes},
        {"Tak/Wszystkie", {B::mbYes, B::mbAll}, R::mrNone, R::mrYes},
        {"Przerwij/Ponów/Ignoruj", {B::mbAbort, B::mbRetry, B::mbIgnore}, R::mrNone, R::mrAbort},
        {"Ponów/Anuluj", {B::mbRetry, B::mbCancel}, R::mrCancel, R::mrCancel},
        {"Tak", {B::mbYes}, R::mrYes, R::mrYes},
        {"Nie", {B::mbNo}, R::mrNo, R::mrNo},
        {"OK/Pomoc", {B::mbOK, B::mbHelp}, R::mrOk, R::mrOk},
    };
    for (const TKeyRow& row : rows) {
        const TMessageRequest request{TMsgDlgType::mtConfirmation, QString(), QStringLiteral("Na pewno?"), row.Buttons};
        const TKeyOutcome escape = PressOnRealBox(request, Qt::Key_Escape);
        if (row.Escape == R::mrNone) {
            EXPECT_TRUE(escape.StayedOpen) << row.Name;
        } else {
            EXPECT_FALSE(escape.StayedOpen) << row.Name;
            EXPECT_EQ(escape.Result, row.Escape) << row.Name;
        }
        const TKeyOutcome enter = PressOnRealBox(request, Qt::Key_Return);
        EXPECT_FALSE(enter.StayedOpen) << row.Name;
        EXPECT_EQ(enter.Result, row.Enter) << row.Name;
    }
}

struct TNamedDefaultRow {
    const char* Name;
    TMsgDlgButtons Buttons;
    std::optional<TMsgDlgBtn> Default;
    TModalResult Enter;
};

// A request may name the button Enter presses; one the box does not show leaves Enter on the first
// button shown. Escape goes back whichever button Enter presses.
TEST(QtPrompts, EnterPressesTheButtonTheRequestNamesOnARealBox)
{
    using B = TMsgDlgBtn;
    using R = TModalResult;
    const TNamedDefaultRow rows[] = {
        {"Tak/Nie, Nie", mbYesNo, B::mbNo, R::mrNo},
        {"Tak/Nie/Anuluj, Nie", mbYesNoCancel, B::mbNo, R::mrNo},
        {"Tak/Nie/Anuluj, Anuluj", mbYesNoCancel, B::mbCancel, R::mrCancel},
        {"OK/Anuluj, Anuluj", mbOKCancel, B::mbCancel, R::mrCancel},
        {"Tak/Nie, OK not shown", mbYesNo, B::mbOK, R::mrYes},
    };
    for (const TNamedDefaultRow& row : rows) {
        const TMessageRequest request{TMsgDlgType::mtConfirmation, QString(), QStringLiteral("Na pewno?"), row.Buttons,
                                      row.Default};
        const TKeyOutcome enter = PressOnRealBox(request, Qt::Key_Return);
        EXPECT_FALSE(enter.StayedOpen) << row.Name;
        EXPECT_EQ(enter.Result, row.Enter) << row.Name;
        EXPECT_EQ(PressOnRealBox(request, Qt::Key_Escape).Result,
                  row.Buttons.Contains(B::mbCancel) ? R::mrCancel : R::mrNo)
            << row.Name;
    }
}

// A question whose "Tak" cannot be taken back: Enter and Escape answer "Nie", only "Tak" itself
// (Alt+T) confirms; the scripted service records the default it names.
TEST(QtPrompts, AConfirmationThatDefaultsToNoTakesOnlyTak)
{
    TQtPromptService qt;
    TPromptServiceScope scope(qt);
    const QString question = QStringLiteral("Usunąć?");
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_N, Qt::AltModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        kredix::test::TKeyOnBoxes press(key, modifiers);
        EXPECT_FALSE(Prompts().ConfirmDefaultNo(question)) << QKeySequence(key | modifiers).toString().toStdString();
        EXPECT_EQ(press.LeftOpen, 0);
    }
    kredix::test::TKeyOnBoxes tak(Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(Prompts().ConfirmDefaultNo(question, TMsgDlgType::mtWarning));
    EXPECT_EQ(tak.Texts, QStringList{question});

    TScriptedPromptService scripted;
    TPromptServiceScope scriptedScope(scripted);
    scripted.AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrYes);
    EXPECT_TRUE(Prompts().ConfirmDefaultNo(question));
    Prompts().MessageDlg(question, TMsgDlgType::mtConfirmation, mbYesNo);
    ASSERT_EQ(scripted.Requests().size(), 2u);
    EXPECT_EQ(scripted.Requests()[0].Buttons, mbYesNo);
    EXPECT_EQ(scripted.Requests()[0].DefaultButton, TMsgDlgBtn::mbNo);
    EXPECT_EQ(scripted.Requests()[1].DefaultButton, std::nullopt);
}

// Alt with a button's underlined letter presses that button, whichever one Enter would press.
TEST(QtPrompts, AltWithTheUnderlinedLetterPressesThatButtonOnARealBox)
{
    using R = TModalResult;
    const std::pair<Qt::Key, TModalResult> letters[] = {
        {Qt::Key_T, R::mrYes}, {Qt::Key_N, R::mrNo}, {Qt::Key_U, R::mrCancel}};
    for (const std::optional<TMsgDlgBtn> enter : {std::optional<TMsgDlgBtn>(), std::optional(TMsgDlgBtn::mbNo)}) {
        for (const auto& [letter, answer] : letters) {
            const TMessageRequest request{TMsgDlgType::mtConfirmation, QString(), QStringLiteral("Zapisać?"),
                                          mbYesNoCancel, enter};
            const TKeyOutcome pressed = PressOnRealBox(request, letter, Qt::AltModifier);
            EXPECT_FALSE(pressed.StayedOpen) << QKeySequence(letter).toString().toStdString();
            EXPECT_EQ(pressed.Result, answer) << QKeySequence(letter).toString().toStdString();
        }
    }
}
