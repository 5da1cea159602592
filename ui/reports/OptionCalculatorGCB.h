/*
 * Holds the state of a two-faced calculator as texts and flags that QML reads and writes directly.
 * Inputs are MEMBER properties with a signal apiece, while the results sit in one array that is
 * read through small getters and announced by a single shared signal. The Label enum ties the two
 * sides together, because its values are both the array index and the position in the list
 * OptionCalc returns. A submit flips the face with rotateResults and then refills the array.
 */
#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "bl/trading/OptionCalc.h"
#include "ui/components/FadeEffect.h"

// The option calculator pane: inputs on the face "INPUT", the theoretical prices and greeks on the
// face "RESULT". It checks the inputs, computes on the device and sends nothing. The layout binds
// its text inputs, radio buttons and result labels to the properties here.
class OptionCalculatorGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString sSpotPrice MEMBER m_sSpotPrice NOTIFY sSpotPriceChanged)
    Q_PROPERTY(QString sStrikePrice MEMBER m_sStrikePrice NOTIFY sStrikePriceChanged)
    Q_PROPERTY(QString sVolatility MEMBER m_sVolatility NOTIFY sVolatilityChanged)
    Q_PROPERTY(QString sInterestRate MEMBER m_sInterestRate NOTIFY sInterestRateChanged)
    Q_PROPERTY(QString sDividendYield MEMBER m_sDividendYield NOTIFY sDividendYieldChanged)
    Q_PROPERTY(QString sDaysUntilExpiration MEMBER m_sDaysUntilExpiration NOTIFY sDaysUntilExpirationChanged)
    Q_PROPERTY(QString sMarketValue MEMBER m_sMarketValue NOTIFY sMarketValueChanged)
    Q_PROPERTY(bool bCallSelected MEMBER m_bCallSelected NOTIFY bCallSelectedChanged)
    Q_PROPERTY(bool bPutSelected MEMBER m_bPutSelected NOTIFY bPutSelectedChanged)
    Q_PROPERTY(bool bCoxRossSelected MEMBER m_bCoxRossSelected NOTIFY bCoxRossSelectedChanged)
    Q_PROPERTY(bool bBlackAndScholesSelected MEMBER m_bBlackAndScholesSelected NOTIFY bBlackAndScholesSelectedChanged)
    Q_PROPERTY(QString sTheroticalCall READ theroticalCall NOTIFY resultsChanged)
    Q_PROPERTY(QString sTheroticalPut READ theroticalPut NOTIFY resultsChanged)
    Q_PROPERTY(QString sDeltaCall READ deltaCall NOTIFY resultsChanged)
    Q_PROPERTY(QString sDeltaPut READ deltaPut NOTIFY resultsChanged)
    Q_PROPERTY(QString sGammaCall READ gammaCall NOTIFY resultsChanged)
    Q_PROPERTY(QString sGammaPut READ gammaPut NOTIFY resultsChanged)
    Q_PROPERTY(QString sThetaCall READ thetaCall NOTIFY resultsChanged)
    Q_PROPERTY(QString sThetaPut READ thetaPut NOTIFY resultsChanged)
    Q_PROPERTY(QString sVegaCall READ vegaCall NOTIFY resultsChanged)
    Q_PROPERTY(QString sVegaPut READ vegaPut NOTIFY resultsChanged)
    Q_PROPERTY(QString sRhoCall READ rhoCall NOTIFY resultsChanged)
    Q_PROPERTY(QString sRhoPut READ rhoPut NOTIFY resultsChanged)
    Q_PROPERTY(QString sMarketValueResult READ marketValueResult NOTIFY resultsChanged)
    Q_PROPERTY(FadeEffect *ResultFaderOUT READ resultFaderOut CONSTANT)
    Q_PROPERTY(FadeEffect *ResultFaderIN READ resultFaderIn CONSTANT)

public:
    // Compared and assigned by value in rotateResults, and exposed to QML through currentState, so
    // a layout that tests these texts depends on their exact spelling.
    static const QString STATE_INPUT;
    static const QString STATE_RESULT;
    // The result labels in the order of the model's results.
    enum Label
    {
        // Numbering starts at 0 and must follow the list from CalculateOptionPrice: a label
        // inserted in the middle moves every later one to another result.
        THEO_CALL,
        THEO_PUT,
        DELTA_CALL,
        DELTA_PUT,
        GAMMA_CALL,
        GAMMA_PUT,
        THETA_CALL,
        THETA_PUT,
        VEGA_CALL,
        VEGA_PUT,
        RHO_CALL,
        RHO_PUT,
        // Position 12, one of the three labels rewritten with four decimals; the greeks are shown
        // as the model returned them.
        MARKET_VALUE_RESULT,
        // Not a label but their number, 13, which sizes m_aLabels and bounds the copy in
        // submit_clickHandler. It has to stay last.
        LABEL_COUNT
    };

    explicit OptionCalculatorGCB(QQuickItem *parent = nullptr);
    ~OptionCalculatorGCB() override;

    // Flips between the two faces whatever the current one is, playing the fade-out before the
    // state changes and the fade-in after it.
    Q_INVOKABLE void rotateResults();
    // When validation refuses the inputs, nothing changes: the face, the labels and the previous
    // OptionCalc all stay.
    Q_INVOKABLE void submit_clickHandler();
    Q_INVOKABLE void clear_clickHandler();
    Q_INVOKABLE void Done_clickHandler();

    QString currentState() const { return m_sState; }
    // The value is used as an array index without a check, so it must be below LABEL_COUNT.
    QString label(Label which) const { return m_aLabels[which]; }
    // The fade objects are created once in the constructor and never replaced, which is what lets
    // their properties be CONSTANT.
    FadeEffect *resultFaderOut() const { return m_pFaderOut; }
    FadeEffect *resultFaderIn() const { return m_pFaderIn; }

    // The inputs as the text fields and radio buttons hold them.
    void setInputs(const QString &sSpot, const QString &sStrike, const QString &sVolatility, const QString &sRate,
                   const QString &sYield, const QString &sDays, const QString &sMarketValue = QString());
    // Stores both flags as given without making them exclusive; submit_clickHandler settles the
    // case of both or neither.
    void setOptionType(bool bCall, bool bPut);
    void setMethod(bool bCoxRoss, bool bBlackAndScholes);
    QString spotPrice() const { return m_sSpotPrice; }
    QString strikePrice() const { return m_sStrikePrice; }
    QString volatility() const { return m_sVolatility; }
    QString interestRate() const { return m_sInterestRate; }
    QString dividendYield() const { return m_sDividendYield; }
    QString daysUntilExpiration() const { return m_sDaysUntilExpiration; }
    QString marketValue() const { return m_sMarketValue; }

signals:
    void currentStateChanged();
    void sSpotPriceChanged();
    void sStrikePriceChanged();
    void sVolatilityChanged();
    void sInterestRateChanged();
    void sDividendYieldChanged();
    void sDaysUntilExpirationChanged();
    void sMarketValueChanged();
    void bCallSelectedChanged();
    void bPutSelectedChanged();
    void bCoxRossSelectedChanged();
    void bBlackAndScholesSelectedChanged();
    // Raised once per successful submit, after the labels are filled; it makes every result
    // binding read its getter again.
    void resultsChanged();

private:
    // These getters exist because a property's READ needs a function without arguments, which
    // label(Label) is not.
    QString theroticalCall() const { return m_aLabels[THEO_CALL]; }
    QString theroticalPut() const { return m_aLabels[THEO_PUT]; }
    QString deltaCall() const { return m_aLabels[DELTA_CALL]; }
    QString deltaPut() const { return m_aLabels[DELTA_PUT]; }
    QString gammaCall() const { return m_aLabels[GAMMA_CALL]; }
    QString gammaPut() const { return m_aLabels[GAMMA_PUT]; }
    QString thetaCall() const { return m_aLabels[THETA_CALL]; }
    QString thetaPut() const { return m_aLabels[THETA_PUT]; }
    QString vegaCall() const { return m_aLabels[VEGA_CALL]; }
    QString vegaPut() const { return m_aLabels[VEGA_PUT]; }
    QString rhoCall() const { return m_aLabels[RHO_CALL]; }
    QString rhoPut() const { return m_aLabels[RHO_PUT]; }
    QString marketValueResult() const { return m_aLabels[MARKET_VALUE_RESULT]; }

    // Copied from the static text when a pane is built, so STATE_INPUT must already be constructed
    // by then.
    QString m_sState = STATE_INPUT;
    // Inputs are kept as the typed texts and handed on unconverted to the validation and the
    // model.
    QString m_sSpotPrice;
    QString m_sStrikePrice;
    QString m_sVolatility;
    QString m_sInterestRate;
    QString m_sDividendYield;
    QString m_sDaysUntilExpiration;
    QString m_sMarketValue;
    // The starting flags match the fallbacks in submit_clickHandler: call option, binomial method.
    bool m_bCallSelected = true;
    bool m_bPutSelected = false;
    bool m_bCoxRossSelected = true;
    bool m_bBlackAndScholesSelected = false;
    // Empty texts until the first successful submit, and not emptied by clear_clickHandler.
    QString m_aLabels[LABEL_COUNT];
    // Replaced on each accepted submit, so no calculator state carries over from one calculation
    // to the next.
    std::unique_ptr<OptionCalc> oOptionCal;
    FadeEffect *m_pFaderOut;
    FadeEffect *m_pFaderIn;
};
