#include "ui/profiles/ProfileScriptListRendererCB.h"

#include <QPointer>

#include "app/TavixCB.h"
#include "common/CustomEvent.h"
#include "common/EventTarget.h"
#include "common/InitFirst.h"

const QString ProfileScriptListRendererCB::MsgDeleteQuestion TAVIX_INIT_FIRST =
    QStringLiteral("Do you want to delete scrip ?");

void ProfileScriptListRendererCB::setScrip(Scrip *value)
{
    if (value == m_scrip)
        return;
    m_scrip = value;
    emit scripChanged();
}

void ProfileScriptListRendererCB::btnScripDelete_clickHandler()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->displayConfirmation(
            MsgDeleteQuestion,
            [self = QPointer<ProfileScriptListRendererCB>(this)] {
                if (self)
                    self->confirmSuccessCallback();
            },
            [self = QPointer<ProfileScriptListRendererCB>(this)] {
                if (self)
                    self->confirmFailCallback();
            });
}

void ProfileScriptListRendererCB::confirmSuccessCallback()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->confirmSuccessCallback();
    CustomEvent event(CustomEvent::SCRIP_DELETE);
    event.oData = QVariant::fromValue<QObject *>(m_scrip.data());
    event.oSource = QStringLiteral("btnScripDelete");
    EventTarget::dispatchEvent(this, event);
}

void ProfileScriptListRendererCB::confirmFailCallback()
{
    if (TavixCB *app = TavixCB::getInstance())
        app->confirmFailCallback();
}
