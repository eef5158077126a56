// TLumera: the two block tools (a block chosen in a file dialog, a block file named by the tool)
// and blocks dropped from a "Blok" paint box whose hint names the block file.

#include "editor/lumera/TLumera.h"

#include "editor/lumera/TLumeraTexts.h"
#include "platform/system/TPromptService.h"

#include <QFileInfo>
#include <QWidget>

namespace kredix {

void TLumera::PullWithBlockTool(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    ResetMouseState();
    if (button == Qt::RightButton)
        return;
    if (!AddsToSelection(shift))
        Document().DeSelectAll(0);
    QString fileName = ToolName();
    if (ToolKind() == TToolKind::tkInsertBlock) {
        TFileDialogRequest request;
        request.Filter = texts::kBlockFileFilter;
        request.InitialDir = Document().BlockDirectory();
        fileName = Prompts().OpenFile(request);
    }
    if (!fileName.isEmpty())
        InsertBlock(fileName, x, y);
}

bool TLumera::IsBlockBox(const QObject* source)
{
    return source && source->isWidgetType() && source->objectName() == QStringLiteral("Blok");
}

void TLumera::DropBlockBox(const QWidget& box, double x, double y)
{
    const QString fileName = box.toolTip();
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    InsertBlock(fileName, x, y);
}

void TLumera::InsertBlock(const QString& fileName, double x, double y)
{
    Document().InsertBlockwithFileName(Document().ActiveLayer(), fileName, x, y);
}

} // namespace kredix
