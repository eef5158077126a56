#pragma once
// TMenuItem: a menu item read from a form file. It has a caption and a click event and shows
// nowhere by itself (a form file holds no menu to put it in); Click fires its event.
//
// Owned by its form. Window thread only.

#include "macro/forms/TFormEvents.h"

#include <QObject>
#include <QString>

namespace kredix::forms {

class TMenuItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER FCaption)
    Q_PROPERTY(kredix::TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)

public:
    using QObject::QObject;

    const QString& Caption() const { return FCaption; }
    // Fires OnClick with the item as the sender; an exception is shown in the error box.
    void Click();

    // Property accessors of the events below.
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnClick)

    TNotifyEvent OnClick;

private:
    QString FCaption;
};

} // namespace kredix::forms
