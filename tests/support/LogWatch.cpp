#include "support/LogWatch.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

namespace standin {

bool claimWarning(const QString &message);
void recordMessage(const char *category, const QString &message);

namespace {

ExpectWarning *s_expected = nullptr;
LogCapture *s_capture = nullptr;
QtMessageHandler s_previous = nullptr;

bool testRunning()
{
    return ::testing::UnitTest::GetInstance()->current_test_info() != nullptr;
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    recordMessage(context.category, message);
    const bool bWarning = type == QtWarningMsg || type == QtCriticalMsg;
    if (bWarning && testRunning() && !claimWarning(message))
        ADD_FAILURE() << "unexpected " << (type == QtWarningMsg ? "warning" : "critical message") << " ["
                      << (context.category ? context.category : "") << "]: " << message.toStdString();
    // A capture keeps the debug flood of every category out of the test output.
    if (s_capture && !bWarning)
        return;
    if (s_previous)
        s_previous(type, context, message);
}

} // namespace

bool claimWarning(const QString &message)
{
    // Qt's HTTP reply reports a second error of a reply that failed already (an abort or the
    // transfer timeout racing the failure) with this warning; nothing of ours is wrong then.
    if (message.startsWith(QLatin1StringView("QNetworkReplyImplPrivate::error: Internal problem")))
        return true;
    for (ExpectWarning *expected = s_expected; expected; expected = expected->m_outer) {
        if (message.contains(expected->m_fragment)) {
            ++expected->m_count;
            return true;
        }
    }
    return false;
}

void recordMessage(const char *category, const QString &message)
{
    if (s_capture)
        s_capture->m_lines.append(QString::fromUtf8(category ? category : "default") + QStringLiteral(": ") + message);
}

void installLogWatch()
{
    s_previous = qInstallMessageHandler(handleMessage);
}

ExpectWarning::ExpectWarning(QString fragment) : ExpectWarning(std::move(fragment), true) {}

ExpectWarning::ExpectWarning(QString fragment, bool bRequired)
    : m_fragment(std::move(fragment)), m_bRequired(bRequired), m_outer(s_expected)
{
    s_expected = this;
}

ExpectWarning::~ExpectWarning()
{
    s_expected = m_outer;
    if (m_bRequired && m_count == 0)
        ADD_FAILURE() << "expected a warning containing \"" << m_fragment.toStdString() << "\", none came";
}

LogCapture::LogCapture() : m_outer(s_capture)
{
    s_capture = this;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
}

LogCapture::~LogCapture()
{
    s_capture = m_outer;
    if (!s_capture)
        QLoggingCategory::setFilterRules(QString());
}

bool LogCapture::contains(const QString &text) const
{
    for (const QString &line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

} // namespace standin
