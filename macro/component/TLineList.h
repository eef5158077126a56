#pragma once
// A list of text lines with a change notification: every change, through any of its editing
// operations, calls the notification (the script component marks its script changed by it).

#include <QString>
#include <QStringList>

#include <functional>

namespace kredix {

class TLineList {
public:
    using TNotify = std::function<void()>;

    TLineList() = default;
    TLineList(std::initializer_list<QString> lines) : FLines(lines) {}
    // Copies the lines only; the notification stays with its list.
    TLineList(const TLineList& other) : FLines(other.FLines) {}
    TLineList& operator=(const TLineList& other);

    void SetOnChange(TNotify notify) { FOnChange = std::move(notify); }

    qsizetype Count() const { return FLines.size(); }
    const QString& operator[](qsizetype index) const { return FLines[index]; }
    const QStringList& Lines() const { return FLines; }

    void Add(const QString& line);
    void Insert(qsizetype index, const QString& line);
    void Delete(qsizetype index);
    void Set(qsizetype index, const QString& line);
    void Clear();
    void Assign(const QStringList& lines);

    // The lines joined by CR LF.
    QString Text() const;
    // Replaces the lines by a text split at its line breaks (CR LF, LF or CR).
    void SetText(const QString& text);
    // Replaces the lines by a Windows-1250 file; false (lines unchanged, the reason in reason when
    // given) when it cannot be read.
    bool LoadFromFile(const QString& path, QString* reason = nullptr);

private:
    void Changed() const;

    QStringList FLines;
    TNotify FOnChange;
};

} // namespace kredix
