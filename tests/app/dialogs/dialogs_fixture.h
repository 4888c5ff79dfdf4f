#pragma once
// What the dialog tests share: the built-in pictures, a receiver that records the events
// posted to it, and the web pages the dialogs open.
#include "app/dialogs/maker_links.h"

#include <QEvent>
#include <QObject>
#include <QUrl>
#include <QVector>
#include <gtest/gtest.h>

inline void initDialogResources()
{
    Q_INIT_RESOURCE(vexora);
}

namespace vxtest {

class EventRecorder : public QObject {
public:
    QVector<int> types;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() >= QEvent::User)
            types << int(e->type());
        return QObject::event(e);
    }
};

// Every address a dialog opens, in order; the system browser stays closed.
struct OpenedPages {
    static inline QVector<QUrl> urls;
    static void install()
    {
        urls.clear();
        cbl::maker::openUrl = [](const QUrl& url) {
            urls << url;
            return true;
        };
    }
};

} // namespace vxtest
