/*
 * Command-line arguments become a DemoOptions here, starting from the struct's defaults and
 * overwriting only what was given. Syntax errors and stray arguments are refused first, then a
 * request for help is answered, and after that the options are checked one by one. The first bad
 * value ends the parse with a single error text, so later mistakes are not reported in the same
 * run. Nothing is printed and the process is not ended; both are left to the caller.
 */
#include "DemoOptions.h"

#include <QCommandLineParser>

#include <algorithm>

namespace demo {

namespace {

// Both bounds are allowed values. Empty text, trailing letters and numbers too large for an int
// fail in toInt and give nullopt, just as a number out of range does.
std::optional<int> wholeNumber(const QString &sText, int iLowest, int iHighest)
{
    bool bNumber = false;
    const int iValue = sText.toInt(&bNumber);
    if (!bNumber || iValue < iLowest || iValue > iHighest)
        return std::nullopt;
    return iValue;
}

bool isAlphanumeric(const QString &sText)
{
    // Only ASCII letters and digits pass; accented letters and other scripts' digits do not. The
    // empty check is needed because all_of is true for an empty text.
    return !sText.isEmpty() && std::all_of(sText.cbegin(), sText.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

} // namespace

// A returned value can mean a request for help as well as a normal start. The caller tells them
// apart by `sHelp`, which is written only for help.
std::optional<DemoOptions> DemoOptions::parse(const QStringList &aArguments, QString *sError, QString *sHelp)
{
    DemoOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A broker on this computer for the Tavix terminal: settings page, web server and both "
                       "trading sockets on loopback, simulated quotes, and orders that fill."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("The demo user id (default DEMO1)."),
                                  QStringLiteral("id"));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("The demo user's password (default demo123)."), QStringLiteral("text"));
    const QCommandLineOption brokerCode(QStringLiteral("broker-code"),
                                        QStringLiteral("The broker code the settings page answers (default 1000)."),
                                        QStringLiteral("code"));
    const QCommandLineOption quoteRate(QStringLiteral("quote-rate"),
                                       QStringLiteral("Quote messages a second per instrument, 0 to 50 (default 3)."),
                                       QStringLiteral("n"));
    // The lambda runs at once and lists the catalog's symbols, so the help text follows any change
    // to the catalog.
    const QCommandLineOption instruments(
        QStringLiteral("instruments"),
        QStringLiteral("The instruments to trade, a comma-separated list of: %1 (default all).").arg([] {
            QStringList names;
            for (const DemoInstrument &instrument : DemoInstrument::catalog())
                names << instrument.sSymbol;
            return names.join(QStringLiteral(", "));
        }()),
        QStringLiteral("list"));
    const QCommandLineOption fills(QStringLiteral("fills"),
                                   QStringLiteral("full: orders fill whole, partial: half fills and the rest stays "
                                                  "open, none: orders stay open (default full)."),
                                   QStringLiteral("mode"));
    const QCommandLineOption fillDelay(QStringLiteral("fill-delay"),
                                       QStringLiteral("Milliseconds from an order to its fill (default 1500)."),
                                       QStringLiteral("ms"));
    const QCommandLineOption news(QStringLiteral("news-every"),
                                  QStringLiteral("Seconds between pushed news headlines, 0 for none (default 20)."),
                                  QStringLiteral("s"));
    const QCommandLineOption configDir(
        QStringLiteral("config-dir"),
        QStringLiteral("Writes SettingsUrl, BrokerCode and C_V_HTTP_MONITOR_URL for this broker into "
                       "<dir>/config.ini, the application's configuration file."),
        QStringLiteral("dir"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the price walks."), QStringLiteral("n"));
    // Options have to be registered before parse(), which treats unregistered names as errors;
    // helpText() also lists only what was added here.
    parser.addOptions({help, user, password, brokerCode, quoteRate, instruments, fills, fillDelay, news, configDir, seed});

    // Returns nullopt, so each check can report and leave in one statement. A null sError drops
    // the text but still fails the parse.
    const auto fail = [sError](const QString &sText) {
        if (sError)
            *sError = sText;
        return std::nullopt;
    };
    // parse() only reports a failure, where process() would show the message and end the program
    // itself. It takes the first argument as the program name and skips it.
    if (!parser.parse(aArguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        if (sHelp)
            *sHelp = parser.helpText();
        // Help comes before the value checks, so "--help --quote-rate 99" still shows the help.
        // The options returned with it are the plain defaults.
        return options;
    }
    if (parser.isSet(user)) {
        // The login screen sends ids in capitals.
        options.sUserId = parser.value(user).toUpper();
        if (!isAlphanumeric(options.sUserId) || options.sUserId.size() > 10)
            return fail(QStringLiteral("--user: 1 to 10 letters and digits"));
    }
    if (parser.isSet(password)) {
        options.sPassword = parser.value(password);
        if (!isAlphanumeric(options.sPassword) || options.sPassword.size() < 6 || options.sPassword.size() > 12)
            return fail(QStringLiteral("--password: 6 to 12 letters and digits"));
    }
    if (parser.isSet(brokerCode)) {
        options.sBrokerCode = parser.value(brokerCode);
        // The code stays text so that leading zeros survive: "00042" is kept as typed. The length
        // needs its own check because "000042" reads as 42, which is in range, but has six
        // characters.
        if (!wholeNumber(options.sBrokerCode, 0, 99999) || options.sBrokerCode.size() > 5)
            return fail(QStringLiteral("--broker-code: 1 to 5 digits"));
    }
    if (parser.isSet(quoteRate)) {
        // 0 is a valid rate, so the test below asks whether there is a value, not whether it is
        // nonzero.
        const std::optional<int> iRate = wholeNumber(parser.value(quoteRate), 0, 50);
        if (!iRate)
            return fail(QStringLiteral("--quote-rate: a whole number from 0 to 50"));
        options.iQuotesPerSecond = *iRate;
    }
    if (parser.isSet(instruments)) {
        QString sUnknown;
        const std::optional<QList<DemoInstrument>> chosen = DemoInstrument::pick(parser.value(instruments), &sUnknown);
        if (!chosen)
            return fail(QStringLiteral("--instruments: unknown instrument %1").arg(sUnknown));
        // "--instruments ," names nothing unknown yet leaves an empty list, which pick() does not
        // count as an error.
        if (chosen->isEmpty())
            return fail(QStringLiteral("--instruments: name at least one instrument"));
        options.instruments = *chosen;
    }
    if (parser.isSet(fills)) {
        // The mode is matched in any letter case; a word other than the three is refused rather
        // than falling back to the default.
        const QString sMode = parser.value(fills).toLower();
        if (sMode == QLatin1String("full"))
            options.eFills = Fills::Full;
        else if (sMode == QLatin1String("partial"))
            options.eFills = Fills::Partial;
        else if (sMode == QLatin1String("none"))
            options.eFills = Fills::None;
        else
            return fail(QStringLiteral("--fills: full, partial or none"));
    }
    if (parser.isSet(fillDelay)) {
        // The upper limit of 600000 ms is ten minutes; 0 asks for a fill with no added delay.
        const std::optional<int> iDelay = wholeNumber(parser.value(fillDelay), 0, 600000);
        if (!iDelay)
            return fail(QStringLiteral("--fill-delay: milliseconds from 0 to 600000"));
        options.iFillDelayMs = *iDelay;
    }
    if (parser.isSet(news)) {
        const std::optional<int> iSeconds = wholeNumber(parser.value(news), 0, 3600);
        if (!iSeconds)
            return fail(QStringLiteral("--news-every: seconds from 0 to 3600"));
        options.iNewsSeconds = *iSeconds;
    }
    // The path is taken as given; whether the folder exists is not checked at this point.
    if (parser.isSet(configDir))
        options.sConfigDir = parser.value(configDir);
    if (parser.isSet(seed)) {
        bool bNumber = false;
        // Read as unsigned rather than through wholeNumber(), whose int range ends at 2147483647:
        // a seed of 3000000000 is accepted, while -1 and values above 4294967295 are refused. A
        // seed of 0 counts as set, unlike a missing option.
        const quint32 iSeed = parser.value(seed).toUInt(&bNumber);
        if (!bNumber)
            return fail(QStringLiteral("--seed: a whole number"));
        options.seed = iSeed;
    }
    return options;
}

} // namespace demo
