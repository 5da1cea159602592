#pragma once

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QStringList>
#include <gtest/gtest.h>

// Puts a model under QAbstractItemModelTester for the life of the object; create it before the
// model gets its data, so that every insertion, removal, reset and dataChanged is checked.
// A broken model contract fails the running test (the tester's reports are collected here).
class CheckedModel
{
public:
    explicit CheckedModel(QAbstractItemModel &model)
    {
        s_reports = &m_reports;
        m_previous = qInstallMessageHandler(&CheckedModel::collect);
        s_previous = m_previous;
        m_tester = new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~CheckedModel()
    {
        delete m_tester;
        qInstallMessageHandler(m_previous);
        s_reports = nullptr;
        s_previous = nullptr;
        for (const QString &report : std::as_const(m_reports))
            ADD_FAILURE() << "model contract: " << report.toStdString();
    }
    CheckedModel(const CheckedModel &) = delete;
    CheckedModel &operator=(const CheckedModel &) = delete;

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (s_reports && context.category && QLatin1String(context.category) == QLatin1String("qt.modeltest")) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                s_reports->append(message);
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    QAbstractItemModelTester *m_tester = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_reports;
    static inline QStringList *s_reports = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};
