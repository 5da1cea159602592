#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace standin {

// The Qt message handler of the test programs: a warning or critical message while a test runs
// fails that test unless an ExpectWarning in scope matches it. Installed once by the test main.
void installLogWatch();

// Expects, while in scope, at least one warning whose text contains `fragment`; matching warnings
// do not fail the test. The test fails at the end of the scope when none came.
class ExpectWarning
{
public:
    explicit ExpectWarning(QString fragment);
    ~ExpectWarning();
    Q_DISABLE_COPY_MOVE(ExpectWarning)

    int count() const { return m_count; }

protected:
    ExpectWarning(QString fragment, bool bRequired);

private:
    friend bool claimWarning(const QString &message);

    QString m_fragment;
    bool m_bRequired = true;
    int m_count = 0;
    ExpectWarning *m_outer = nullptr;
};

// Lets warnings that contain `fragment` pass while in scope, however many come, none included: for
// fixtures whose set-up reports a known gap in some of their tests only.
class AllowWarning : public ExpectWarning
{
public:
    explicit AllowWarning(QString fragment) : ExpectWarning(std::move(fragment), false) {}
};

// Records, while in scope, every message of every category, debug included, with its category.
// Warnings are still checked as above.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    // "category: message" per message, in the order they came.
    const QStringList &lines() const { return m_lines; }
    // Whether any message holds the text.
    bool contains(const QString &text) const;

private:
    friend void recordMessage(const char *category, const QString &message);

    QStringList m_lines;
    LogCapture *m_outer = nullptr;
};

} // namespace standin
