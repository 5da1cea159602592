/*
 * Carries a calculation from the button press to the result labels. submit_clickHandler checks the
 * stored input texts, picks option side and method, has a fresh OptionCalc return a list of texts,
 * flips the pane and copies the list into the labels. Done_clickHandler flips the pane through the
 * same toggle, and clear_clickHandler resets the inputs through setInputs. The code writes the
 * property members directly, so each change needs its own signal before bindings can see it.
 */
#include "ui/reports/OptionCalculatorGCB.h"

#include "bl/trading/CalculatorValidation.h"
#include "common/NumberText.h"
#include "common/Utilities.h"
#include "common/InitFirst.h"

const QString OptionCalculatorGCB::STATE_INPUT TAVIX_INIT_FIRST = QStringLiteral("INPUT");
const QString OptionCalculatorGCB::STATE_RESULT TAVIX_INIT_FIRST = QStringLiteral("RESULT");

namespace {

constexpr int FADE_MS = 180;

// A price label: the result read as a number and written with exactly 4 decimals.
QString fourDecimals(const QString &sResult)
{
    // When leadingNumber yields nothing, 0 is formatted in its place, so a price label is still
    // filled. A result of 12.5 is shown as 12.5000.
    return Utilities::FormatDecimal(NumberText::leadingNumber(sResult).value_or(0), 4);
}

} // namespace

OptionCalculatorGCB::OptionCalculatorGCB(QQuickItem *parent)
    : QQuickItem(parent), m_pFaderOut(new FadeEffect(1, 0, FADE_MS, this)), m_pFaderIn(new FadeEffect(0, 1, FADE_MS, this))
{
}

OptionCalculatorGCB::~OptionCalculatorGCB() = default;

void OptionCalculatorGCB::rotateResults()
{
    m_pFaderOut->play();
    // This is a toggle, not a move to a named face: two calls in a row end on the face they
    // started from.
    m_sState = m_sState == STATE_INPUT ? STATE_RESULT : STATE_INPUT;
    emit currentStateChanged();
    m_pFaderIn->play();
}

void OptionCalculatorGCB::submit_clickHandler()
{
    if (!CalculatorValidation::ValidateOptionValue(m_sSpotPrice, m_sStrikePrice, m_sVolatility, m_sInterestRate,
                                                   m_sDividendYield, m_sDaysUntilExpiration, m_sMarketValue))
        return;
    // Call is tested first and is also the fallback, so it applies when both flags are set and
    // when neither is.
    const int option = m_bCallSelected  ? OptionCalc::OPTION_CALL
                       : m_bPutSelected ? OptionCalc::OPTION_PUT
                                        : OptionCalc::OPTION_CALL;
    // The binomial method takes precedence in the same way; the closed form needs its flag set and
    // the Cox-Ross flag clear.
    const int method = m_bCoxRossSelected           ? OptionCalc::METHOD_BINOMIAL
                       : m_bBlackAndScholesSelected ? OptionCalc::METHOD_CLOSED_FORM
                                                    : OptionCalc::METHOD_BINOMIAL;
    oOptionCal = std::make_unique<OptionCalc>();
    const QStringList results =
        oOptionCal->CalculateOptionPrice(m_sSpotPrice, m_sStrikePrice, m_sInterestRate, m_sDaysUntilExpiration,
                                         m_sVolatility, m_sDividendYield, option, method);
    rotateResults();
    // The loop stops at the shorter of the two lengths: five results would fill labels 0 to 4 and
    // leave the others with their earlier text.
    for (int i = 0; i < LABEL_COUNT && i < results.size(); ++i) {
        const bool price = i == THEO_CALL || i == THEO_PUT || i == MARKET_VALUE_RESULT;
        m_aLabels[i] = price ? fourDecimals(results[i]) : results[i];
    }
    // One signal serves all the result properties, so it is raised after the last label is
    // written.
    emit resultsChanged();
}

void OptionCalculatorGCB::clear_clickHandler()
{
    const QString zero = QStringLiteral("0");
    // The market value is emptied, not set to 0. Option type, method, current face and result
    // labels stay as they are.
    setInputs(zero, zero, zero, zero, zero, zero, QString());
}

void OptionCalculatorGCB::Done_clickHandler()
{
    rotateResults();
}

void OptionCalculatorGCB::setInputs(const QString &sSpot, const QString &sStrike, const QString &sVolatility,
                                    const QString &sRate, const QString &sYield, const QString &sDays,
                                    const QString &sMarketValue)
{
    m_sSpotPrice = sSpot;
    m_sStrikePrice = sStrike;
    m_sVolatility = sVolatility;
    m_sInterestRate = sRate;
    m_sDividendYield = sYield;
    m_sDaysUntilExpiration = sDays;
    m_sMarketValue = sMarketValue;
    // All seven members are stored before the first signal, so a handler that reads several inputs
    // finds the complete new set.
    emit sSpotPriceChanged();
    emit sStrikePriceChanged();
    emit sVolatilityChanged();
    emit sInterestRateChanged();
    emit sDividendYieldChanged();
    emit sDaysUntilExpirationChanged();
    emit sMarketValueChanged();
}

void OptionCalculatorGCB::setOptionType(bool bCall, bool bPut)
{
    m_bCallSelected = bCall;
    m_bPutSelected = bPut;
    emit bCallSelectedChanged();
    emit bPutSelectedChanged();
}

void OptionCalculatorGCB::setMethod(bool bCoxRoss, bool bBlackAndScholes)
{
    m_bCoxRossSelected = bCoxRoss;
    m_bBlackAndScholesSelected = bBlackAndScholes;
    emit bCoxRossSelectedChanged();
    emit bBlackAndScholesSelectedChanged();
}
