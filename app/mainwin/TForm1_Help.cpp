// Help pages, the maker's web page and the about box.

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TForm1.h"
#include "app/mainwin/TaboutForm.h"
#include "app/mainwin/Thelpform.h"
#include "platform/system/TPromptService.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace kdraw {

namespace {

// The pages of the four help commands, by their Arg in the command table.
const char* const kHelpPages[] = {"pomoc.html", "skrypt.html", "makrolin.html", "frezik.html"};
const char* const kMakerPage = "https://orvel-sft.example/";

} // namespace

void TForm1::HelpPageClick(int page)
{
    if (page >= 0 && page < int(std::size(kHelpPages)))
        ShowHelpPage(QString::fromLatin1(kHelpPages[page]));
}

void TForm1::ShowHelpPage(const QString& page)
{
    const QString path = FSettings.ProgramFile(QStringLiteral("pomoc/") + page);
    if (!QFileInfo(path).isFile()) {
        kredix::Prompts().ShowMessage(texts::kNoHelpFiles);
        return;
    }
    auto* form = new Thelpform(this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetPagePath(path);
    form->FormActivate();
    ShowModal(*form);
}

void TForm1::WebPageClick(int)
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerPage)));
}

void TForm1::Oprogramie1Click(int)
{
    delete FAbout;
    FAbout = new TaboutForm(this);
    FAbout->Image1()->OnClick = [this] { FAbout->close(); };
    ShowModal(*FAbout);
}

} // namespace kdraw
