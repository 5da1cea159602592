#pragma once

#include <QJSValue>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "bl/user/AddendumsNoticeObject.h"
#include "ui/components/FormCloseCallback.h"

class SessionLink;
class TavixCB;

// The notice pager of the notices popup: it shows the application's pending notices one by one,
// sends each answer (-65) and drops the notice its success answered from the application's list.
// One answer is in flight at a time: its buttons stay disabled until the reply or the failure.
class AddendumsNoticeGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int iCurrentPage READ currentPage NOTIFY noticeChanged)
    Q_PROPERTY(int iTotalPages READ totalPages NOTIFY noticeChanged)
    Q_PROPERTY(bool bHasNotice READ hasNotice NOTIFY noticeChanged)
    Q_PROPERTY(QString sNoticeTitle READ noticeTitle NOTIFY noticeChanged)
    Q_PROPERTY(QString sNoticeText READ noticeText NOTIFY noticeChanged)
    Q_PROPERTY(QString sChkCaption READ checkCaption NOTIFY noticeChanged)
    Q_PROPERTY(QString sLogOffMsg READ logOffMessage NOTIFY stateChanged)
    Q_PROPERTY(bool bPreviousVisible READ previousVisible NOTIFY noticeChanged)
    Q_PROPERTY(bool bNextVisible READ nextVisible NOTIFY noticeChanged)
    Q_PROPERTY(bool bChkVisible READ checkVisible NOTIFY stateChanged)
    Q_PROPERTY(bool bChkSelected READ checkSelected WRITE setCheckSelected NOTIFY stateChanged)
    Q_PROPERTY(bool bConfMsg READ confirmationShown NOTIFY stateChanged)
    Q_PROPERTY(bool isBusy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool bPagingEnabled READ pagingEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool bAnswerEnabled READ answerEnabled NOTIFY stateChanged)
    Q_PROPERTY(QString lblErrMsg READ errorText NOTIFY stateChanged)
    Q_PROPERTY(double oNoticeTxtHeight READ noticeTextHeight NOTIFY noticeChanged)
    Q_PROPERTY(QString sAcceptCaption READ acceptCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString sRejectCaption READ rejectCaption NOTIFY captionsChanged)
    Q_PROPERTY(QJSValue closeCallback READ closeCallbackFunction WRITE setCloseCallback NOTIFY closeCallbackChanged)

public:
    explicit AddendumsNoticeGCB(QQuickItem *parent = nullptr);

    void setSessionLink(SessionLink &oLink) { m_link = &oLink; }
    void setCloseCallback(std::function<void()> operation) { m_closeCallback.set(std::move(operation)); }
    void setCloseCallback(const QJSValue &function);
    const QJSValue &closeCallbackFunction() const { return m_closeCallback.function(); }
    // What Yes of a log-off rejection runs after the popup has closed: the logout confirmation of
    // the screen on top when it offers one (confrimSuccessCallback), otherwise this operation,
    // otherwise the application's own logout.
    void setLogoutConfirmation(std::function<void()> operation) { m_logoutConfirmation = std::move(operation); }

    void createCompleteHandler();
    // Drops the creation listener; nothing else.
    Q_INVOKABLE void removeEventListners() { m_bListeningForCreation = false; }

    Q_INVOKABLE void btnPrevious_clickHandler();
    Q_INVOKABLE void btnNext_clickHandler();
    Q_INVOKABLE void btnAccept_clickHandler();
    Q_INVOKABLE void btnReject_clickHandler();
    Q_INVOKABLE void btnYes_clickHandler();
    Q_INVOKABLE void btnNo_clickHandler();

    int currentPage() const { return m_iCurrentPage; }
    int totalPages() const { return m_iTotalPages; }
    bool hasNotice() const { return m_oNoticeObj.has_value(); }
    const std::optional<AddendumsNoticeObject> &notice() const { return m_oNoticeObj; }
    QString noticeTitle() const { return m_sNoticeTitle; }
    QString noticeText() const { return m_sNoticeText; }
    QString checkCaption() const;
    QString logOffMessage() const { return m_sLogOffMsg; }
    bool previousVisible() const { return m_bPreviousVisible; }
    bool nextVisible() const { return m_bNextVisible; }
    bool checkVisible() const { return m_bChkVisible; }
    bool checkSelected() const { return m_bChkSelected; }
    void setCheckSelected(bool bSelected);
    bool confirmationShown() const { return m_bConfMsg; }
    bool busy() const { return m_bBusy; }
    bool pagingEnabled() const { return !m_bBusy; }
    bool answerEnabled() const { return !m_bBusy && hasNotice() && !m_bConfMsg; }
    QString errorText() const { return m_sError; }
    double noticeTextHeight() const { return m_nNoticeTxtHeight; }
    QString acceptCaption() const;
    QString rejectCaption() const;

signals:
    void noticeChanged();
    void stateChanged();
    void captionsChanged();
    void closeCallbackChanged();

protected:
    void componentComplete() override;

private:
    QList<AddendumsNoticeObject> *noticeList() const;
    void onNoticesChanged();
    void showFirstNotice();
    void updateNoticeDetails();
    void resetUI();
    void setNoticeTextHeight();
    void sendStatus(int iStatus);
    void onStatusReply(const QString &sNoticeId, const QString &sReply);
    void onStatusFailure();
    void close();
    SessionLink &link() const;

    SessionLink *m_link = nullptr;
    bool m_bListeningForCreation = true;
    int m_iCurrentPage = 0;
    int m_iTotalPages = 0;
    std::optional<AddendumsNoticeObject> m_oNoticeObj;
    QString m_sNoticeTitle;
    QString m_sNoticeText;
    QString m_sLogOffMsg;
    QString m_sError;
    bool m_bPreviousVisible = false;
    bool m_bNextVisible = false;
    bool m_bChkVisible = false;
    bool m_bChkSelected = false;
    bool m_bConfMsg = false;
    bool m_bBusy = false;
    bool m_bClosed = false;
    double m_nNoticeTxtHeight = 0;
    FormCloseCallback m_closeCallback;
    std::function<void()> m_logoutConfirmation;
};
