#pragma once
// A context menu as the figures describe it, without any widget: the editor turns the tree into
// its popup menu and reports the tag of the chosen item back to the figure. A caption of "-" is
// a separator. The root item's own caption and tag are not shown.

#include <QString>

#include <vector>

namespace kredix {

struct TMenuItem {
    QString Caption;
    int Tag = 0;
    bool Checked = false;
    std::vector<TMenuItem> Items; // submenu entries

    // Appends an entry and returns it (valid until the next Add on this item).
    TMenuItem& Add(const QString& caption, int tag, bool checked = false)
    {
        Items.push_back({caption, tag, checked, {}});
        return Items.back();
    }
    bool IsSeparator() const { return Caption == QStringLiteral("-"); }
};

} // namespace kredix
