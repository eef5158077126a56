// TLumera: the context menu of a right click with the select tool. The menu is described as a
// TMenuItem tree (the standard items, the selected figure's own items from tag 12 on, then the
// host's items from FirstHostTag on), turned into the component's QMenu and shown without
// waiting for a choice; the chosen item's tag comes back through PopupMenuClick.

#include "editor/lumera/TLumera.h"

#include "editor/lumera/TLumeraTexts.h"
#include "platform/system/TRounding.h"

#include <QMenu>

namespace kredix {

namespace {

// Tags of the standard items.
enum : int {
    kTagOrder = 2,
    kTagToFront = 3,
    kTagToBack = 4,
    kTagOneUp = 5,
    kTagOneDown = 6,
    kTagGroup = 7,
    kTagRotate = 8,
    kTagLock = 9,
    kTagUnlock = 10,
    kTagLinesToPolyline = 11,
};

} // namespace

void TLumera::ShowContextMenu(double x, double y)
{
    FillQMenu(BuildContextMenu());
    WorldToScreen(x, y);
    ShowPopupMenu(Surface()->mapToGlobal(QPoint(RoundHalfEven(x), RoundHalfEven(y))));
}

TMenuItem TLumera::BuildContextMenu()
{
    TMenuItem root;
    int tag = 0;
    if (FPopStyle == TPopStyle::psStandart) {
        const std::vector<TFigurePtr>& selection = Document().Selection();
        const std::size_t selected = selection.size();
        if (selected > 0 && Document().Figures().size() > 1) {
            TMenuItem& order = root.Add(texts::kMenuOrder, kTagOrder);
            order.Add(texts::kMenuToFront, kTagToFront);
            order.Add(texts::kMenuToBack, kTagToBack);
            order.Add(texts::kMenuOneUp, kTagOneUp);
            order.Add(texts::kMenuOneDown, kTagOneDown);
        }
        if (selected > 1)
            root.Add(texts::kMenuGroup, kTagGroup);
        if (selected > 0) {
            root.Add(texts::kMenuRotate, kTagRotate);
            root.Add(texts::kMenuLock, kTagLock);
            root.Add(texts::kMenuUnlock, kTagUnlock);
        }
        if (Document().SelectionCounts().Lines > 0)
            root.Add(texts::kMenuLinesToPolyline, kTagLinesToPolyline);
        root.Add(texts::kMenuSeparator, 0);
        tag = kFirstFigureTag;
        if (selected == 1)
            selection.front()->FillPopupMenu(root, tag);
    }
    FFirstHostTag = tag;
    if (OnUpdatePopUp) {
        if (tag > kFirstFigureTag)
            root.Add(texts::kMenuSeparator, 0);
        OnUpdatePopUp(this, root, tag);
    }
    return root;
}

// The items become actions carrying their tags; the top-level items and their direct sub-items
// answer a click.
void TLumera::FillQMenu(const TMenuItem& root)
{
    FPopupMenu->clear();
    for (QMenu* submenu : FPopupMenu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        delete submenu;
    const std::function<void(QMenu*, const TMenuItem&, int)> add = [&](QMenu* menu, const TMenuItem& item, int depth) {
        if (item.IsSeparator()) {
            menu->addSeparator();
            return;
        }
        QAction* action = nullptr;
        if (item.Items.empty()) {
            action = menu->addAction(item.Caption);
        } else {
            auto* submenu = new QMenu(item.Caption, FPopupMenu);
            action = menu->addMenu(submenu);
            for (const TMenuItem& child : item.Items)
                add(submenu, child, depth + 1);
        }
        action->setData(item.Tag);
        action->setCheckable(item.Checked);
        action->setChecked(item.Checked);
        if (depth <= 1 && item.Items.empty()) {
            const int tag = item.Tag;
            connect(action, &QAction::triggered, this, [this, tag] { PopupMenuClick(tag); });
        }
    };
    for (const TMenuItem& item : root.Items)
        add(FPopupMenu, item, 0);
}

void TLumera::PopupMenuClick(int tag)
{
    {
        TUndoCommand command(Document());
        if (FFirstHostTag == 0 || tag >= FFirstHostTag) {
            if (OnPopMenuClick)
                OnPopMenuClick(this, tag);
        } else {
            RunStandardMenuItem(tag);
        }
    }
    Refresh();
}

void TLumera::RunStandardMenuItem(int tag)
{
    TDrawingDocument& doc = Document();
    switch (tag) {
    case 0: ShowPropertyWindow(); break;
    case kTagToFront: doc.OrderSelection(1); break;
    case kTagToBack: doc.OrderSelection(0); break;
    case kTagOneUp: doc.OrderSelection(3); break;
    case kTagOneDown: doc.OrderSelection(2); break;
    case kTagGroup: doc.GroupSelection(); break;
    case kTagRotate:
        if (!doc.Selection().empty())
            doc.Selection().back()->SelectForRotation();
        break;
    case kTagLock: LockSelection(true); break;
    case kTagUnlock: LockSelection(false); break;
    case kTagLinesToPolyline: doc.MakeSelectedLinesPolyline(); break;
    default:
        if (tag >= kFirstFigureTag && !doc.Selection().empty()) {
            const TFigurePtr figure = doc.Selection().front();
            doc.RecordModifyUndo(figure);
            figure->PopupCommand(tag);
        }
        break;
    }
}

// Locks or unlocks moving and editing of every selected figure.
void TLumera::LockSelection(bool locked)
{
    Document().SetSelectionMoveLock(locked);
    Document().SetSelectionEditLock(locked);
}

} // namespace kredix
