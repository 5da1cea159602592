/*
 * Pairs each stored value with a property and a change signal of its own. A setter passes its
 * member, the new value and that signal to the private assign, which hands them, with the object
 * itself, to assignObservable; after construction the members are written by no other path. The
 * setters do not parse, check ranges or work out one field from another, so related fields agree
 * only when the writer sets all of them. A new field needs five matching pieces: property, getter,
 * setter, signal and member.
 */
#pragma once

#include <QObject>
#include <QString>

#include "bl/trading/ObservableField.h"

// The five best bid and ask levels of one instrument with its depth statistics, as display
// texts and numbers. The depth parser writes the fields in place; bound views follow each field.
class B5Object : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int iLTQ READ iLTQ WRITE setILTQ NOTIFY iLTQChanged)
    Q_PROPERTY(int iTBQ READ iTBQ WRITE setITBQ NOTIFY iTBQChanged)
    Q_PROPERTY(int iTSQ READ iTSQ WRITE setITSQ NOTIFY iTSQChanged)
    Q_PROPERTY(QString sDPR READ sDPR WRITE setSDPR NOTIFY sDPRChanged)
    Q_PROPERTY(QString sLTT READ sLTT WRITE setSLTT NOTIFY sLTTChanged)
    Q_PROPERTY(QString sLUT READ sLUT WRITE setSLUT NOTIFY sLUTChanged)
    Q_PROPERTY(QString sLifeTimeHigh READ sLifeTimeHigh WRITE setSLifeTimeHigh NOTIFY sLifeTimeHighChanged)
    Q_PROPERTY(QString sLifeTimeLow READ sLifeTimeLow WRITE setSLifeTimeLow NOTIFY sLifeTimeLowChanged)
    Q_PROPERTY(QString sPerChange READ sPerChange WRITE setSPerChange NOTIFY sPerChangeChanged)
    Q_PROPERTY(QString sLTP READ sLTP WRITE setSLTP NOTIFY sLTPChanged)
    Q_PROPERTY(QString sNetChg READ sNetChg WRITE setSNetChg NOTIFY sNetChgChanged)
    Q_PROPERTY(int iBQ1 READ iBQ1 WRITE setIBQ1 NOTIFY iBQ1Changed)
    Q_PROPERTY(int iBQ2 READ iBQ2 WRITE setIBQ2 NOTIFY iBQ2Changed)
    Q_PROPERTY(int iBQ3 READ iBQ3 WRITE setIBQ3 NOTIFY iBQ3Changed)
    Q_PROPERTY(int iBQ4 READ iBQ4 WRITE setIBQ4 NOTIFY iBQ4Changed)
    Q_PROPERTY(int iBQ5 READ iBQ5 WRITE setIBQ5 NOTIFY iBQ5Changed)
    Q_PROPERTY(QString sBP1 READ sBP1 WRITE setSBP1 NOTIFY sBP1Changed)
    Q_PROPERTY(QString sBP2 READ sBP2 WRITE setSBP2 NOTIFY sBP2Changed)
    Q_PROPERTY(QString sBP3 READ sBP3 WRITE setSBP3 NOTIFY sBP3Changed)
    Q_PROPERTY(QString sBP4 READ sBP4 WRITE setSBP4 NOTIFY sBP4Changed)
    Q_PROPERTY(QString sBP5 READ sBP5 WRITE setSBP5 NOTIFY sBP5Changed)
    Q_PROPERTY(int iSQ1 READ iSQ1 WRITE setISQ1 NOTIFY iSQ1Changed)
    Q_PROPERTY(int iSQ2 READ iSQ2 WRITE setISQ2 NOTIFY iSQ2Changed)
    Q_PROPERTY(int iSQ3 READ iSQ3 WRITE setISQ3 NOTIFY iSQ3Changed)
    Q_PROPERTY(int iSQ4 READ iSQ4 WRITE setISQ4 NOTIFY iSQ4Changed)
    Q_PROPERTY(int iSQ5 READ iSQ5 WRITE setISQ5 NOTIFY iSQ5Changed)
    Q_PROPERTY(QString sSP1 READ sSP1 WRITE setSSP1 NOTIFY sSP1Changed)
    Q_PROPERTY(QString sSP2 READ sSP2 WRITE setSSP2 NOTIFY sSP2Changed)
    Q_PROPERTY(QString sSP3 READ sSP3 WRITE setSSP3 NOTIFY sSP3Changed)
    Q_PROPERTY(QString sSP4 READ sSP4 WRITE setSSP4 NOTIFY sSP4Changed)
    Q_PROPERTY(QString sSP5 READ sSP5 WRITE setSSP5 NOTIFY sSP5Changed)
    Q_PROPERTY(QString sOpen READ sOpen WRITE setSOpen NOTIFY sOpenChanged)
    Q_PROPERTY(QString sHigh READ sHigh WRITE setSHigh NOTIFY sHighChanged)
    Q_PROPERTY(QString sLow READ sLow WRITE setSLow NOTIFY sLowChanged)
    Q_PROPERTY(QString sClose READ sClose WRITE setSClose NOTIFY sCloseChanged)
    Q_PROPERTY(QString sOpenInterest READ sOpenInterest WRITE setSOpenInterest NOTIFY sOpenInterestChanged)
    Q_PROPERTY(QString sTradeExecRange READ sTradeExecRange WRITE setSTradeExecRange NOTIFY sTradeExecRangeChanged)

public:
    // Takes no parent, so whoever creates the object must delete it or give it a parent later.
    // Being a QObject it cannot be copied and has to be handed around by pointer or reference. The
    // numbers start at 0, so a 0 read from a getter does not tell whether a depth has been written
    // yet.
    B5Object() = default;

    int iLTQ() const { return m_iLTQ; }
    // On a new object setILTQ(75) passes m_iLTQ, still 0, with 75 and iLTQChanged to assign, where
    // T becomes int. The getter, setter and signal names must stay equal to those in the
    // Q_PROPERTY entry, because the code moc generates refers to them.
    void setILTQ(int value) { assign(m_iLTQ, value, &B5Object::iLTQChanged); }
    int iTBQ() const { return m_iTBQ; }
    // The parameter is an int, so a wider number has to be brought into range before the call:
    // with a 32-bit int the largest value is 2147483647, and 3000000000 would not fit.
    void setITBQ(int value) { assign(m_iTBQ, value, &B5Object::iTBQChanged); }
    int iTSQ() const { return m_iTSQ; }
    void setITSQ(int value) { assign(m_iTSQ, value, &B5Object::iTSQChanged); }
    // Returned by value, which is cheap because QString shares its data until one side changes. A
    // caller's copy keeps the old text when the setter later replaces the member.
    QString sDPR() const { return m_sDPR; }
    void setSDPR(const QString &value) { assign(m_sDPR, value, &B5Object::sDPRChanged); }
    QString sLTT() const { return m_sLTT; }
    void setSLTT(const QString &value) { assign(m_sLTT, value, &B5Object::sLTTChanged); }
    QString sLUT() const { return m_sLUT; }
    void setSLUT(const QString &value) { assign(m_sLUT, value, &B5Object::sLUTChanged); }
    QString sLifeTimeHigh() const { return m_sLifeTimeHigh; }
    void setSLifeTimeHigh(const QString &value) { assign(m_sLifeTimeHigh, value, &B5Object::sLifeTimeHighChanged); }
    QString sLifeTimeLow() const { return m_sLifeTimeLow; }
    void setSLifeTimeLow(const QString &value) { assign(m_sLifeTimeLow, value, &B5Object::sLifeTimeLowChanged); }
    QString sPerChange() const { return m_sPerChange; }
    // Stored as given. Writing sLTP or sClose does not recompute this text or sNetChg, so the
    // writer must supply them along with the new price.
    void setSPerChange(const QString &value) { assign(m_sPerChange, value, &B5Object::sPerChangeChanged); }
    QString sLTP() const { return m_sLTP; }
    void setSLTP(const QString &value) { assign(m_sLTP, value, &B5Object::sLTPChanged); }
    QString sNetChg() const { return m_sNetChg; }
    void setSNetChg(const QString &value) { assign(m_sNetChg, value, &B5Object::sNetChgChanged); }
    int iBQ1() const { return m_iBQ1; }
    // The numbered fields are written one at a time and no signal covers a whole level. A slot
    // connected directly to iBQ1Changed can still read the previous sBP1 if the writer sets that
    // text second.
    void setIBQ1(int value) { assign(m_iBQ1, value, &B5Object::iBQ1Changed); }
    int iBQ2() const { return m_iBQ2; }
    void setIBQ2(int value) { assign(m_iBQ2, value, &B5Object::iBQ2Changed); }
    int iBQ3() const { return m_iBQ3; }
    void setIBQ3(int value) { assign(m_iBQ3, value, &B5Object::iBQ3Changed); }
    int iBQ4() const { return m_iBQ4; }
    void setIBQ4(int value) { assign(m_iBQ4, value, &B5Object::iBQ4Changed); }
    int iBQ5() const { return m_iBQ5; }
    void setIBQ5(int value) { assign(m_iBQ5, value, &B5Object::iBQ5Changed); }
    QString sBP1() const { return m_sBP1; }
    void setSBP1(const QString &value) { assign(m_sBP1, value, &B5Object::sBP1Changed); }
    QString sBP2() const { return m_sBP2; }
    void setSBP2(const QString &value) { assign(m_sBP2, value, &B5Object::sBP2Changed); }
    QString sBP3() const { return m_sBP3; }
    void setSBP3(const QString &value) { assign(m_sBP3, value, &B5Object::sBP3Changed); }
    QString sBP4() const { return m_sBP4; }
    void setSBP4(const QString &value) { assign(m_sBP4, value, &B5Object::sBP4Changed); }
    QString sBP5() const { return m_sBP5; }
    void setSBP5(const QString &value) { assign(m_sBP5, value, &B5Object::sBP5Changed); }
    int iSQ1() const { return m_iSQ1; }
    // Writing one level leaves the others as they are. When a new depth fills fewer than five
    // levels, the writer has to overwrite the unused ones too, or they go on showing the previous
    // depth.
    void setISQ1(int value) { assign(m_iSQ1, value, &B5Object::iSQ1Changed); }
    int iSQ2() const { return m_iSQ2; }
    void setISQ2(int value) { assign(m_iSQ2, value, &B5Object::iSQ2Changed); }
    int iSQ3() const { return m_iSQ3; }
    void setISQ3(int value) { assign(m_iSQ3, value, &B5Object::iSQ3Changed); }
    int iSQ4() const { return m_iSQ4; }
    void setISQ4(int value) { assign(m_iSQ4, value, &B5Object::iSQ4Changed); }
    int iSQ5() const { return m_iSQ5; }
    void setISQ5(int value) { assign(m_iSQ5, value, &B5Object::iSQ5Changed); }
    QString sSP1() const { return m_sSP1; }
    // Kept as text, so the number of decimals is whatever the writer chose. Convert before
    // comparing by size: as strings "99.5" sorts after "100.0", because '9' is greater than '1'.
    void setSSP1(const QString &value) { assign(m_sSP1, value, &B5Object::sSP1Changed); }
    QString sSP2() const { return m_sSP2; }
    void setSSP2(const QString &value) { assign(m_sSP2, value, &B5Object::sSP2Changed); }
    QString sSP3() const { return m_sSP3; }
    void setSSP3(const QString &value) { assign(m_sSP3, value, &B5Object::sSP3Changed); }
    QString sSP4() const { return m_sSP4; }
    void setSSP4(const QString &value) { assign(m_sSP4, value, &B5Object::sSP4Changed); }
    QString sSP5() const { return m_sSP5; }
    void setSSP5(const QString &value) { assign(m_sSP5, value, &B5Object::sSP5Changed); }
    QString sOpen() const { return m_sOpen; }
    void setSOpen(const QString &value) { assign(m_sOpen, value, &B5Object::sOpenChanged); }
    QString sHigh() const { return m_sHigh; }
    void setSHigh(const QString &value) { assign(m_sHigh, value, &B5Object::sHighChanged); }
    QString sLow() const { return m_sLow; }
    void setSLow(const QString &value) { assign(m_sLow, value, &B5Object::sLowChanged); }
    QString sClose() const { return m_sClose; }
    void setSClose(const QString &value) { assign(m_sClose, value, &B5Object::sCloseChanged); }
    QString sOpenInterest() const { return m_sOpenInterest; }
    void setSOpenInterest(const QString &value) { assign(m_sOpenInterest, value, &B5Object::sOpenInterestChanged); }
    QString sTradeExecRange() const { return m_sTradeExecRange; }
    void setSTradeExecRange(const QString &value) { assign(m_sTradeExecRange, value, &B5Object::sTradeExecRangeChanged); }

signals:
    // The signals have no bodies here because moc generates them for a class marked Q_OBJECT. They
    // carry no value, so a listener calls the matching getter to learn the new one.
    void iLTQChanged();
    void iTBQChanged();
    void iTSQChanged();
    void sDPRChanged();
    void sLTTChanged();
    void sLUTChanged();
    void sLifeTimeHighChanged();
    void sLifeTimeLowChanged();
    void sPerChangeChanged();
    void sLTPChanged();
    void sNetChgChanged();
    void iBQ1Changed();
    void iBQ2Changed();
    void iBQ3Changed();
    void iBQ4Changed();
    void iBQ5Changed();
    void sBP1Changed();
    void sBP2Changed();
    void sBP3Changed();
    void sBP4Changed();
    void sBP5Changed();
    void iSQ1Changed();
    void iSQ2Changed();
    void iSQ3Changed();
    void iSQ4Changed();
    void iSQ5Changed();
    void sSP1Changed();
    void sSP2Changed();
    void sSP3Changed();
    void sSP4Changed();
    void sSP5Changed();
    void sOpenChanged();
    void sHighChanged();
    void sLowChanged();
    void sCloseChanged();
    void sOpenInterestChanged();
    void sTradeExecRangeChanged();

private:
    // T is deduced from both the field and the value, so the two must have exactly the same type;
    // a string literal passed for a QString field would not compile. The signal is not checked
    // that way: all of them have the same pointer type, so pairing a field with another field's
    // signal compiles, and views bound to the right property would miss the change.
    template <typename T>
    void assign(T &field, const T &value, void (B5Object::*changed)())
    {
        // The object goes along because a pointer to a member function can only be called on an
        // instance.
        assignObservable(this, field, value, changed);
    }

    // The initializers of the int members matter: the defaulted constructor sets nothing itself,
    // so without them a plain "new B5Object" would leave these numbers indeterminate.
    int m_iLTQ = 0;
    int m_iTBQ = 0;
    int m_iTSQ = 0;
    // Needs no initializer, since QString constructs itself as a null string, for which isEmpty()
    // is true as well.
    QString m_sDPR;
    QString m_sLTT;
    QString m_sLUT;
    QString m_sLifeTimeHigh;
    QString m_sLifeTimeLow;
    QString m_sPerChange;
    QString m_sLTP;
    QString m_sNetChg;
    int m_iBQ1 = 0;
    int m_iBQ2 = 0;
    int m_iBQ3 = 0;
    int m_iBQ4 = 0;
    int m_iBQ5 = 0;
    QString m_sBP1;
    QString m_sBP2;
    QString m_sBP3;
    QString m_sBP4;
    QString m_sBP5;
    int m_iSQ1 = 0;
    int m_iSQ2 = 0;
    int m_iSQ3 = 0;
    int m_iSQ4 = 0;
    int m_iSQ5 = 0;
    QString m_sSP1;
    QString m_sSP2;
    QString m_sSP3;
    QString m_sSP4;
    QString m_sSP5;
    QString m_sOpen;
    QString m_sHigh;
    QString m_sLow;
    QString m_sClose;
    QString m_sOpenInterest;
    // The one text member with an initializer of its own; the other texts start as null strings.
    QString m_sTradeExecRange = QStringLiteral("");
};
