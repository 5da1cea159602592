/*
 * Paces a burst of messages against the wall clock, running the event loop between slices and
 * noting the widest gap between two sends.
 */
#include "support/QuoteBurst.h"

#include <QElapsedTimer>
#include <QtTest/QTest>

#include "support/SessionBroker.h"

namespace standin {

namespace {
constexpr int SliceMs = 10;
}

int QuoteBurst::run(const std::function<void()> &during)
{
    // The defaults give 1000 / 10 = 100 slices of 10000 * 10 / 1000 = 100 messages, so ticks 0 to
    // 9999. A rate under 100 still sends one message per slice.
    const int iSlices = std::max(1, iDurationMs / SliceMs);
    const int iPerSlice = std::max(1, iRatePerSecond * SliceMs / 1000);
    int iTick = iFirstTick;
    bool bDuringRun = false;
    QElapsedTimer clock;
    clock.start();
    qint64 iLast = 0;
    m_longestGapMs = 0;
    for (int iSlice = 0; iSlice < iSlices; ++iSlice) {
        // Each slice goes at its time on the wall clock; the event loop runs in between, so the
        // client reads and delivers while the burst goes on.
        const qint64 iDue = qint64(iSlice) * SliceMs;
        // A late slice skips the wait and goes at once, so the burst catches up.
        while (clock.elapsed() < iDue)
            QTest::qWait(1);
        const qint64 iNow = clock.elapsed();
        if (iSlice > 0)
            m_longestGapMs = std::max(m_longestGapMs, iNow - iLast);
        iLast = iNow;
        QStringList messages;
        messages.reserve(iPerSlice);
        for (int i = 0; i < iPerSlice; ++i)
            messages.append(SessionBroker::touchlineMessage(m_entries, iTick++));
        m_server.sendMessages(SessionBroker::forServer(m_server, messages));
        // With 100 slices this fires just after slice 50 is sent.
        if (during && !bDuringRun && iSlice >= iSlices / 2) {
            bDuringRun = true;
            during();
        }
    }
    return iTick - 1;
}

int burstSeconds(int iDefault)
{
    bool bNumber = false;
    const int iSeconds = qEnvironmentVariableIntValue("TAVIX_BURST_SECONDS", &bNumber);
    return bNumber && iSeconds > 0 ? iSeconds : iDefault;
}

} // namespace standin
