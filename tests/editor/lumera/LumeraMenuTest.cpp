// The context menu of a right click with the select tool: which items it holds for what is
// selected, the figure's own items and the host's after them, where it is shown, what its items
// do (each one undo step) and the host receiving every click when the standard menu is off.

#include "tests/editor/lumera/EditorTestSupport.h"

#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"

#include <QMenu>

namespace kredix::test {
namespace {

struct TShownItem {
    QString Caption;
    int Tag;
    int Depth;

    friend bool operator==(const TShownItem&, const TShownItem&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TShownItem& item)
    {
        return out << item.Depth << ":" << item.Caption.toStdString() << "=" << item.Tag;
    }
};

std::vector<TShownItem> Items(const QMenu* menu, int depth = 0)
{
    std::vector<TShownItem> items;
    for (const QAction* action : menu->actions()) {
        items.push_back({action->isSeparator() ? QStringLiteral("-") : action->text(), action->data().toInt(), depth});
        if (action->menu())
            for (const TShownItem& sub : Items(action->menu(), depth + 1))
                items.push_back(sub);
    }
    return items;
}

QAction* ActionOf(const QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == caption)
            return action;
        if (action->menu())
            if (QAction* sub = ActionOf(action->menu(), caption))
                return sub;
    }
    return nullptr;
}

class ContextMenu : public ShownEditor {
protected:
    TFigurePtr AddLine(double y)
    {
        TFigurePtr line =
            TLine::Create(Doc().GetLayer(0), &Doc(), 1, {20, y}, {50, y}, TFigurePen{}, TRowStyle::rsNone);
        Doc().AddFigure(line);
        E.Refresh();
        return line;
    }
};

TEST_F(ContextMenu, EmptySpaceWithNothingSelectedShowsTheSeparatorAndTheHostsItems)
{
    AddLine(20);
    int hostTag = -1;
    E.OnUpdatePopUp = [&](QObject* sender, TMenuItem& menu, int& tag) {
        EXPECT_EQ(sender, &E);
        hostTag = tag;
        menu.Add(QStringLiteral("Gospodarz"), tag++);
    };
    Click({150, 120}, Qt::RightButton);
    EXPECT_EQ(hostTag, 12);
    EXPECT_EQ(E.FirstHostTag(), 12);
    EXPECT_EQ(Items(E.PopupMenu()),
              (std::vector<TShownItem>{{QStringLiteral("-"), 0, 0}, {QStringLiteral("Gospodarz"), 12, 0}}));
    ASSERT_EQ(E.MenusShownAt.size(), 1u);
    EXPECT_EQ(E.MenusShownAt[0], Surface()->mapToGlobal(Pixel({150, 120})));
}

TEST_F(ContextMenu, TwoSelectedLinesGetTheStandardItems)
{
    const TFigurePtr a = AddLine(20);
    const TFigurePtr b = AddLine(40);
    AddLine(60);
    Click({30, 20});
    Click({30, 40}, Qt::RightButton, Qt::ShiftModifier);
    ASSERT_TRUE(a->GetSelected() && b->GetSelected());
    EXPECT_EQ(Items(E.PopupMenu()), (std::vector<TShownItem>{
                                        {QStringLiteral("Kolejność"), 2, 0},
                                        {QStringLiteral("Na wierzch"), 3, 1},
                                        {QStringLiteral("Na spód"), 4, 1},
                                        {QStringLiteral("Do góry"), 5, 1},
                                        {QStringLiteral("Na dół"), 6, 1},
                                        {QStringLiteral("Zgrupuj"), 7, 0},
                                        {QStringLiteral("Obrót"), 8, 0},
                                        {QStringLiteral("Zablokuj"), 9, 0},
                                        {QStringLiteral("Odblokuj"), 10, 0},
                                        {QStringLiteral("Utwórz wielobok z linii"), 11, 0},
                                        {QStringLiteral("-"), 0, 0},
                                    }));

    // "Na wierzch" brings both on top as one step.
    const int steps = Doc().UndoList().Count();
    ActionOf(E.PopupMenu(), QStringLiteral("Na wierzch"))->trigger();
    EXPECT_EQ(E.Figures()[1], a);
    EXPECT_EQ(E.Figures()[2], b);
    EXPECT_EQ(Doc().UndoList().Count(), steps + 1);
    E.DoCommand(dcUndo);
    EXPECT_EQ(E.Figures()[0], a);
}

TEST_F(ContextMenu, LockItemStopsHandleDragsAndUnlockAllowsThem)
{
    const TFigurePtr line = AddLine(20);
    Click({30, 20}, Qt::RightButton);
    ActionOf(E.PopupMenu(), QStringLiteral("Zablokuj"))->trigger();
    EXPECT_EQ(line->GetEditLocked(), 1);
    EXPECT_EQ(line->GetMoveLocked(), 1);
    Drag({50, 20}, {70, 30});
    EXPECT_EQ(line->GetPoint(2), (TDoublePoint{50, 20}));
    Click({30, 20}, Qt::RightButton);
    ActionOf(E.PopupMenu(), QStringLiteral("Odblokuj"))->trigger();
    Drag({50, 20}, {70, 30});
    EXPECT_EQ(line->GetPoint(2), (TDoublePoint{70, 30}));
}

TEST_F(ContextMenu, RotateItemGivesTheFigureRotationHandles)
{
    const TFigurePtr line = AddLine(20);
    Click({30, 20}, Qt::RightButton);
    ActionOf(E.PopupMenu(), QStringLiteral("Obrót"))->trigger();
    EXPECT_TRUE(line->GetRotationMode());
    int corners = 0;
    for (const TModPoint* handle : Doc().ModPoints())
        corners += handle && handle->Kind == THandleKind::hkRotationCorner;
    EXPECT_EQ(corners, 4);
}

// One selected figure adds its own items from tag 12 on; the host's follow after a separator.
TEST_F(ContextMenu, FigureItemsComeBeforeTheHostsAndRunOnTheFigure)
{
    const TFigurePtr polyline = TPolyline::Create(Doc().GetLayer(0), &Doc(), 1, {{20, 20}, {40, 40}, {60, 20}},
                                                  TFigurePen{}, TFigureBrush{}, TRowStyle::rsNone, false);
    Doc().AddFigure(polyline);
    E.Refresh();
    TMenuItem own;
    int next = TLumera::kFirstFigureTag;
    polyline->FillPopupMenu(own, next);
    ASSERT_GT(next, TLumera::kFirstFigureTag);
    std::vector<int> hostClicks;
    E.OnUpdatePopUp = [](QObject*, TMenuItem& menu, int& tag) { menu.Add(QStringLiteral("Gospodarz"), tag++); };
    E.OnPopMenuClick = [&](QObject*, int tag) { hostClicks.push_back(tag); };
    Click({30, 30}, Qt::RightButton);
    ASSERT_TRUE(polyline->GetSelected());
    EXPECT_EQ(E.FirstHostTag(), next);
    const std::vector<TShownItem> items = Items(E.PopupMenu());
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[items.size() - 2], (TShownItem{QStringLiteral("-"), 0, 0}));
    EXPECT_EQ(items.back(), (TShownItem{QStringLiteral("Gospodarz"), next, 0}));
    ActionOf(E.PopupMenu(), QStringLiteral("Gospodarz"))->trigger();
    EXPECT_EQ(hostClicks, std::vector<int>{next});
    const int steps = Doc().UndoList().Count();
    E.PopupMenuClick(TLumera::kFirstFigureTag);
    EXPECT_EQ(Doc().UndoList().Count(), steps + 1);
    EXPECT_EQ(hostClicks.size(), 1u);
}

TEST_F(ContextMenu, WithoutTheStandardMenuEveryClickGoesToTheHost)
{
    AddLine(20);
    E.SetPopStyle(TPopStyle::psNone);
    std::vector<int> clicks;
    E.OnUpdatePopUp = [](QObject*, TMenuItem& menu, int& tag) {
        menu.Add(QStringLiteral("Pierwsza"), tag++);
        menu.Add(QStringLiteral("Obrót"), 8);
    };
    E.OnPopMenuClick = [&](QObject*, int tag) { clicks.push_back(tag); };
    Click({30, 20}, Qt::RightButton);
    EXPECT_EQ(E.FirstHostTag(), 0);
    EXPECT_EQ(Items(E.PopupMenu()),
              (std::vector<TShownItem>{{QStringLiteral("Pierwsza"), 0, 0}, {QStringLiteral("Obrót"), 8, 0}}));
    ActionOf(E.PopupMenu(), QStringLiteral("Pierwsza"))->trigger();
    ActionOf(E.PopupMenu(), QStringLiteral("Obrót"))->trigger();
    EXPECT_EQ(clicks, (std::vector<int>{0, 8}));
    EXPECT_FALSE(E.Figures()[0]->GetRotationMode());
}

} // namespace
} // namespace kredix::test
