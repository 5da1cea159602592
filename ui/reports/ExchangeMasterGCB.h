#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/components/TextRowsModel.h"

// The exchange master screen: the brokerage table of the session's login reply, one row per
// segment record. It sends nothing and fills itself once.
class ExchangeMasterGCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextRowsModel *lstDataProvider READ rows CONSTANT)
    Q_PROPERTY(bool bNoData READ noData NOTIFY noDataChanged)

public:
    explicit ExchangeMasterGCB(QQuickItem *parent = nullptr);

    // Reads the logged-in user's brokerage text; no user or no text gives no rows.
    void creationCompleteHandler();
    // The rows of a brokerage text, in table order, in place of the ones there were.
    void showBrokerage(const QString &sBrokerage);

    TextRowsModel *rows() { return &m_rows; }
    bool noData() const { return m_bNoData; }

signals:
    void noDataChanged();

protected:
    void componentComplete() override;

private:
    TextRowsModel m_rows;
    bool m_bNoData = true;
};
