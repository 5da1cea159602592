/*
 * Publishes the values of a row as Qt properties whose writes all take one path: a setter calls
 * the private assign(), which hands the field, the new value and the field's signal to
 * assignObservable(). The signals carry no value, so a receiver reads the getter again. The
 * instrument and the depth record are shared pointers that C++ code can replace, while property
 * users see plain pointers and cannot write them. The alert and news markers can each be reached
 * under two names, which share one field and one signal.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

#include "bl/trading/B5Object.h"
#include "bl/trading/ObservableField.h"
#include "bl/trading/Scrip.h"

// One watch-list row: its instrument with the touchline quote as display texts, the direction of
// the last tick, its depth record (none until the first depth message), its news marker and the
// two edit-mode flags. Stream parsers write the fields in place; bound views follow each field.
class MWRObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Scrip *oScrip READ oScripItem NOTIFY oScripChanged)
    Q_PROPERTY(QString sLTP READ sLTP WRITE setSLTP NOTIFY sLTPChanged)
    Q_PROPERTY(QString sLTQ READ sLTQ WRITE setSLTQ NOTIFY sLTQChanged)
    Q_PROPERTY(QString sNetChg READ sNetChg WRITE setSNetChg NOTIFY sNetChgChanged)
    Q_PROPERTY(QString sOpen READ sOpen WRITE setSOpen NOTIFY sOpenChanged)
    Q_PROPERTY(QString sClose READ sClose WRITE setSClose NOTIFY sCloseChanged)
    Q_PROPERTY(QString sHigh READ sHigh WRITE setSHigh NOTIFY sHighChanged)
    Q_PROPERTY(QString sLow READ sLow WRITE setSLow NOTIFY sLowChanged)
    Q_PROPERTY(int iChange READ iChange WRITE setIChange NOTIFY iChangeChanged)
    Q_PROPERTY(QString sBuyQty READ sBuyQty WRITE setSBuyQty NOTIFY sBuyQtyChanged)
    Q_PROPERTY(QString sBuyPrice READ sBuyPrice WRITE setSBuyPrice NOTIFY sBuyPriceChanged)
    Q_PROPERTY(QString sSellQty READ sSellQty WRITE setSSellQty NOTIFY sSellQtyChanged)
    Q_PROPERTY(QString sSellPrice READ sSellPrice WRITE setSSellPrice NOTIFY sSellPriceChanged)
    Q_PROPERTY(QString sATP READ sATP WRITE setSATP NOTIFY sATPChanged)
    Q_PROPERTY(QString sVolume READ sVolume WRITE setSVolume NOTIFY sVolumeChanged)
    Q_PROPERTY(QString sLifeTimeHigh READ sLifeTimeHigh WRITE setSLifeTimeHigh NOTIFY sLifeTimeHighChanged)
    Q_PROPERTY(QString sLifeTimeLow READ sLifeTimeLow WRITE setSLifeTimeLow NOTIFY sLifeTimeLowChanged)
    Q_PROPERTY(QString sPerChange READ sPerChange WRITE setSPerChange NOTIFY sPerChangeChanged)
    Q_PROPERTY(int nIndex READ nIndex WRITE setNIndex NOTIFY nIndexChanged)
    Q_PROPERTY(B5Object *oB5Obj READ oB5ObjItem NOTIFY oB5ObjChanged)
    Q_PROPERTY(bool bReorderScripsVisible READ bReorderScripsVisible WRITE setBReorderScripsVisible NOTIFY
                   bReorderScripsVisibleChanged)
    Q_PROPERTY(
        bool bDeleteScripVisible READ bDeleteScripVisible WRITE setBDeleteScripVisible NOTIFY bDeleteScripVisibleChanged)
    Q_PROPERTY(QVariant oOrientation READ oOrientation WRITE setOOrientation NOTIFY oOrientationChanged)
    Q_PROPERTY(QString sNewsCondition READ sNewsCondition WRITE setSNewsCondition NOTIFY sNewsConditionChanged)
    Q_PROPERTY(int sAlertCondition READ sAlertCondition WRITE setSAlertCondition NOTIFY sAlertConditionChanged)
    // Second names of the alert and news markers.
    Q_PROPERTY(int alertIndicatorCondition READ sAlertCondition WRITE setSAlertCondition NOTIFY sAlertConditionChanged)
    Q_PROPERTY(QString NewsIndicatorCondition READ sNewsCondition WRITE setSNewsCondition NOTIFY sNewsConditionChanged)

public:
    // The news marker starts as the default news colour while the logged-in user may receive
    // news, and empty otherwise.
    MWRObject();

    // The reference follows the field. Copy the shared pointer to keep the instrument alive past
    // the next setOScrip().
    const std::shared_ptr<Scrip> &oScrip() const { return m_oScrip; }
    // Gives property readers a plain pointer with no share in the ownership, null until
    // setOScrip() has supplied an instrument. It may be used only while some shared pointer still
    // holds the Scrip.
    Scrip *oScripItem() const { return m_oScrip.get(); }
    // The by-value parameter keeps the new instrument alive during the call. The signal stands for
    // another instrument in the row; a change inside the Scrip is not reported here.
    void setOScrip(std::shared_ptr<Scrip> value) { assign(m_oScrip, value, &MWRObject::oScripChanged); }
    // This reference shows later writes too and ends with the row, so a caller that compares an
    // old price with a new one needs its own copy.
    const QString &sLTP() const { return m_sLTP; }
    void setSLTP(const QString &value) { assign(m_sLTP, value, &MWRObject::sLTPChanged); }
    const QString &sLTQ() const { return m_sLTQ; }
    void setSLTQ(const QString &value) { assign(m_sLTQ, value, &MWRObject::sLTQChanged); }
    const QString &sNetChg() const { return m_sNetChg; }
    void setSNetChg(const QString &value) { assign(m_sNetChg, value, &MWRObject::sNetChgChanged); }
    const QString &sOpen() const { return m_sOpen; }
    void setSOpen(const QString &value) { assign(m_sOpen, value, &MWRObject::sOpenChanged); }
    const QString &sClose() const { return m_sClose; }
    void setSClose(const QString &value) { assign(m_sClose, value, &MWRObject::sCloseChanged); }
    const QString &sHigh() const { return m_sHigh; }
    void setSHigh(const QString &value) { assign(m_sHigh, value, &MWRObject::sHighChanged); }
    const QString &sLow() const { return m_sLow; }
    void setSLow(const QString &value) { assign(m_sLow, value, &MWRObject::sLowChanged); }
    int iChange() const { return m_iChange; }
    void setIChange(int value) { assign(m_iChange, value, &MWRObject::iChangeChanged); }
    const QString &sBuyQty() const { return m_sBuyQty; }
    void setSBuyQty(const QString &value) { assign(m_sBuyQty, value, &MWRObject::sBuyQtyChanged); }
    const QString &sBuyPrice() const { return m_sBuyPrice; }
    void setSBuyPrice(const QString &value) { assign(m_sBuyPrice, value, &MWRObject::sBuyPriceChanged); }
    const QString &sSellQty() const { return m_sSellQty; }
    void setSSellQty(const QString &value) { assign(m_sSellQty, value, &MWRObject::sSellQtyChanged); }
    const QString &sSellPrice() const { return m_sSellPrice; }
    void setSSellPrice(const QString &value) { assign(m_sSellPrice, value, &MWRObject::sSellPriceChanged); }
    const QString &sATP() const { return m_sATP; }
    void setSATP(const QString &value) { assign(m_sATP, value, &MWRObject::sATPChanged); }
    const QString &sVolume() const { return m_sVolume; }
    void setSVolume(const QString &value) { assign(m_sVolume, value, &MWRObject::sVolumeChanged); }
    // Returns a copy, unlike the text getters above, so what the caller holds does not change with
    // the next write.
    QString sLifeTimeHigh() const { return m_sLifeTimeHigh; }
    void setSLifeTimeHigh(const QString &value) { assign(m_sLifeTimeHigh, value, &MWRObject::sLifeTimeHighChanged); }
    QString sLifeTimeLow() const { return m_sLifeTimeLow; }
    void setSLifeTimeLow(const QString &value) { assign(m_sLifeTimeLow, value, &MWRObject::sLifeTimeLowChanged); }
    QString sPerChange() const { return m_sPerChange; }
    void setSPerChange(const QString &value) { assign(m_sPerChange, value, &MWRObject::sPerChangeChanged); }
    int nIndex() const { return m_nIndex; }
    // The number is stored as given: there is no range check, and the row does not work it out
    // from its place in a list.
    void setNIndex(int value) { assign(m_nIndex, value, &MWRObject::nIndexChanged); }
    const std::shared_ptr<B5Object> &oB5Obj() const { return m_oB5Obj; }
    // Null until the first setOB5Obj(), so a view bound to the depth has to cope with null.
    B5Object *oB5ObjItem() const { return m_oB5Obj.get(); }
    void setOB5Obj(std::shared_ptr<B5Object> value) { assign(m_oB5Obj, value, &MWRObject::oB5ObjChanged); }
    bool bReorderScripsVisible() const { return m_bReorderScripsVisible; }
    // The two edit-mode flags are independent: setting this one does not clear
    // bDeleteScripVisible.
    void setBReorderScripsVisible(bool value)
    {
        assign(m_bReorderScripsVisible, value, &MWRObject::bReorderScripsVisibleChanged);
    }
    bool bDeleteScripVisible() const { return m_bDeleteScripVisible; }
    void setBDeleteScripVisible(bool value) { assign(m_bDeleteScripVisible, value, &MWRObject::bDeleteScripVisibleChanged); }
    QVariant oOrientation() const { return m_oOrientation; }
    void setOOrientation(const QVariant &value) { assign(m_oOrientation, value, &MWRObject::oOrientationChanged); }
    QString sNewsCondition() const { return m_sNewsCondition; }
    // Replaces the colour the constructor may have chosen. The user's news right is not looked at
    // again here, so a later change of that right does not alter an existing row.
    void setSNewsCondition(const QString &value) { assign(m_sNewsCondition, value, &MWRObject::sNewsConditionChanged); }
    int sAlertCondition() const { return m_sAlertCondition; }
    void setSAlertCondition(int value) { assign(m_sAlertCondition, value, &MWRObject::sAlertConditionChanged); }

    int alertIndicatorCondition() const { return m_sAlertCondition; }
    // Goes through the setter of the first name, so that a write under either name emits
    // sAlertConditionChanged. Writing the field directly would leave bound views with the old
    // value.
    void setAlertIndicatorCondition(int value) { setSAlertCondition(value); }
    QString NewsIndicatorCondition() const { return m_sNewsCondition; }
    void setNewsIndicatorCondition(const QString &value) { setSNewsCondition(value); }

signals:
    // The signals take no arguments because assign() accepts only a pointer to an argument-free
    // member; a signal with a parameter would not compile there.
    void oScripChanged();
    void sLTPChanged();
    void sLTQChanged();
    void sNetChgChanged();
    void sOpenChanged();
    void sCloseChanged();
    void sHighChanged();
    void sLowChanged();
    void iChangeChanged();
    void sBuyQtyChanged();
    void sBuyPriceChanged();
    void sSellQtyChanged();
    void sSellPriceChanged();
    void sATPChanged();
    void sVolumeChanged();
    void sLifeTimeHighChanged();
    void sLifeTimeLowChanged();
    void sPerChangeChanged();
    void nIndexChanged();
    void oB5ObjChanged();
    void bReorderScripsVisibleChanged();
    void bDeleteScripVisibleChanged();
    void oOrientationChanged();
    // Also notifies bindings on NewsIndicatorCondition, so views using either name refresh
    // together.
    void sNewsConditionChanged();
    void sAlertConditionChanged();

private:
    // T is deduced from both the field and the value, and the two must agree: a QString field
    // needs a QString, not a literal. The typed setter parameters do that conversion beforehand.
    // `changed` has to be the signal of the same field, as the compiler would accept that of
    // another field just as well.
    template <typename T>
    void assign(T &field, const T &value, void (MWRObject::*changed)())
    {
        assignObservable(this, field, value, changed);
    }

    std::shared_ptr<Scrip> m_oScrip;
    // The quote texts are null strings until first written.
    QString m_sLTP;
    QString m_sLTQ;
    QString m_sNetChg;
    QString m_sOpen;
    QString m_sClose;
    QString m_sHigh;
    QString m_sLow;
    // Starts at 0, so a row without a tick looks the same as one that was given 0.
    int m_iChange = 0;
    QString m_sBuyQty;
    QString m_sBuyPrice;
    QString m_sSellQty;
    QString m_sSellPrice;
    QString m_sATP;
    QString m_sVolume;
    QString m_sLifeTimeHigh;
    QString m_sLifeTimeLow;
    QString m_sPerChange;
    int m_nIndex = 0;
    std::shared_ptr<B5Object> m_oB5Obj;
    bool m_bReorderScripsVisible = false;
    bool m_bDeleteScripVisible = false;
    QVariant m_oOrientation;
    // The constructor writes this field directly and without a signal, since nothing can be
    // connected to a row that is still being built.
    QString m_sNewsCondition;
    int m_sAlertCondition = 0;
};
