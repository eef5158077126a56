#pragma once
// Reading formats back out of a rich-text document in tests.

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

namespace kredix::test {

// The format of the first text fragment that contains `text`; an invalid format when none does.
inline QTextCharFormat FormatOfText(const QTextDocument& document, const QString& text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    return QTextCharFormat();
}

} // namespace kredix::test
