#pragma once

#include <QString>

#include <memory>
#include <QtQml/qqmlregistration.h>

#include "ui/news/NewsListCB.h"

class Scrip;

// The mini news list of a watch-list row: five stories of TavixCB::newsScrip, taken when the list
// is made and fetched once when it is complete, then a "More.." row that opens the news pop-up.
class NewsMiniASCB : public NewsListCB
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NewsMiniASCB(QQuickItem *parent = nullptr);

    static constexpr int C_V_RECORDS = 5;
    static const QString C_S_MORE;

    // Segment, token and asset token are class-wide; ISIN and description each list's own.
    static inline QString scripMKTSEG;
    static inline QString scripTOKEN;
    static inline QString scripASSETTOKEN;
    QString scripISIN;
    QString scripDesc;

    // A watch-list row's news panel: the row's instrument becomes TavixCB::newsScrip, then a mini
    // list is made inside `panel` (which owns it), as wide as the panel, as high as its content.
    static NewsMiniASCB *createInPanel(QQuickItem *panel, std::shared_ptr<Scrip> oScrip);

    void creationCompleteHandler();

protected:
    void componentComplete() override;
    std::vector<std::shared_ptr<News>> rowsFor(const QList<std::shared_ptr<News>> &stories) const override;
};
