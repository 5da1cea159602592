#pragma once

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QStringList>
#include <utility>
#include <gtest/gtest.h>

// Puts a model under QAbstractItemModelTester for the life of the object; create it before the
// model gets its data, so that every insertion, removal, reset and dataChanged is checked.
// A broken model contract fails the running test (the tester's reports are collected here).
class CheckedModel
{
public:
    explicit CheckedModel(QAbstractItemModel &model)
    {
        // Several models can be checked at once and released in any order: the collecting
        // handler is installed by the first and removed by the last.
        if (s_live++ == 0)
            s_previous = qInstallMessageHandler(&CheckedModel::collect);
        m_tester = new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~CheckedModel()
    {
        delete m_tester;
        if (--s_live == 0) {
            qInstallMessageHandler(s_previous);
            s_previous = nullptr;
        }
        const QStringList reports = std::exchange(s_reports, {});
        for (const QString &report : reports)
            ADD_FAILURE() << "model contract: " << report.toStdString();
    }
    CheckedModel(const CheckedModel &) = delete;
    CheckedModel &operator=(const CheckedModel &) = delete;

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && QLatin1String(context.category) == QLatin1String("qt.modeltest")) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                s_reports.append(message);
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    QAbstractItemModelTester *m_tester = nullptr;
    static inline int s_live = 0;
    static inline QStringList s_reports;
    static inline QtMessageHandler s_previous = nullptr;
};
