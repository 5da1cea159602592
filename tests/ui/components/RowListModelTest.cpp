/*
 * Drives SelectorItemModel, a list of label and data rows, through updates, insertions, removals
 * and moves, and counts the signals it emits. A CheckedModel is attached to each model before its
 * first change, so a breach of the model contract fails the test even where no expectation looks
 * for it. The last test turns this round: it feeds the checker a model that breaks the contract,
 * to prove that the checker does report.
 */
#include <QSignalSpy>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/CheckedModel.h"
#include "ui/components/SelectorItemModel.h"

namespace {

std::vector<SelectorItem> exchanges()
{
    return {{"NSE", 1}, {"BSE", 3}, {"MCX", 16}, {"NCDEX", 20}};
}

// The order of the roles in a dataChanged signal carries no meaning, so they are sorted before
// being compared.
QList<int> sortedRoles(const QVariant &roles)
{
    QList<int> list = roles.value<QList<int>>();
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

TEST(RowListModel, ATickAnnouncesOnlyTheChangedRowsAndRolesAndNeverResets)
{
    SelectorItemModel model;
    CheckedModel checked(model);
    model.replaceAll(exchanges());
    // The spies start after the list is filled, so the signals of replaceAll are not counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &ListModelBase::countChanged);

    // Rows 0, 2 and 3 really change. Row 0 stands alone, since row 1 is equal to what is stored,
    // and rows 2 and 3 join into one range, which makes two signals for six entries.
    model.updateRows({{3, {"NCDEX", 21}}, // data only
                      {0, {"NSE ", 1}},   // label only, given out of order
                      {1, {"BSE", 3}},    // the same record: nothing to announce
                      {2, {"MCX-X", 17}}, // both roles, adjacent to row 3
                      {9, {"none", 0}},   // outside the list
                      {-1, {"none", 0}}});
    using R = SelectorItemModel::Roles;
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 0);
    EXPECT_EQ(sortedRoles(changed.at(0).at(2)), QList<int>({R::LabelRole}));
    EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), 2);
    EXPECT_EQ(changed.at(1).at(1).toModelIndex().row(), 3);
    // One signal carries one role list, so the range has the union: row 2 changed both roles, row
    // 3 only its data.
    EXPECT_EQ(sortedRoles(changed.at(1).at(2)), QList<int>({R::LabelRole, R::DataRole}));
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(count.size(), 0);
    EXPECT_EQ(model.get(2), QVariantMap({{"label", "MCX-X"}, {"data", 17}}));
    EXPECT_EQ(model.get(3).value("data").toInt(), 21);

    changed.clear();
    model.updateRow(1, {"BSE", 3});
    EXPECT_EQ(changed.size(), 0) << "an unchanged tick is silent";
}

TEST(RowListModel, InsertionsAndRemovalsKeepTheModelContract)
{
    SelectorItemModel model;
    CheckedModel checked(model);
    QSignalSpy count(&model, &ListModelBase::countChanged);
    model.append(QStringLiteral("NSE"), 1);
    model.insert(0, {"BSE", 3});
    model.insert(99, {"MCX", 16}); // past the end appends
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.indexWhere([](const SelectorItem &item) { return item.label == "MCX"; }), 2);
    EXPECT_EQ(model.indexWhere([](const SelectorItem &item) { return item.label == "ADX"; }), -1);
    // The rows are BSE, NSE, MCX at this point, so NSE goes. Row 5 does not exist, and the refusal
    // is reported as false.
    EXPECT_TRUE(model.removeAt(1));
    EXPECT_FALSE(model.removeAt(5));
    EXPECT_EQ(model.get(0).value("label").toString(), QStringLiteral("BSE"));
    EXPECT_EQ(model.get(1).value("label").toString(), QStringLiteral("MCX"));
    model.setItems({QVariantMap{{"label", "DFM"}, {"data", "x"}}});
    EXPECT_EQ(model.count(), 1);
    model.clear();
    EXPECT_EQ(model.count(), 0);
    // One for each change of length: the append, two inserts, the successful removal, setItems (2
    // to 1) and clear (1 to 0). The refused removal adds none.
    EXPECT_EQ(count.size(), 6);
    EXPECT_FALSE(model.data(model.index(0), SelectorItemModel::LabelRole).isValid());
}

TEST(RowListModel, AMovedRowEndsAtItsPlaceAndTheOthersKeepTheirOrder)
{
    // The target is the row where the item ends up, not a gap between rows: 0 to 3 puts NSE last
    // in a list of four. Equal or outside positions, such as 1 to 4, leave the list alone.
    const struct
    {
        int from;
        int to;
        QStringList labels;
    } cases[] = {
        {0, 3, {"BSE", "MCX", "NCDEX", "NSE"}},  {0, 1, {"BSE", "NSE", "MCX", "NCDEX"}},
        {3, 0, {"NCDEX", "NSE", "BSE", "MCX"}},  {2, 1, {"NSE", "MCX", "BSE", "NCDEX"}},
        {1, 1, {"NSE", "BSE", "MCX", "NCDEX"}},  {1, 4, {"NSE", "BSE", "MCX", "NCDEX"}},
        {-1, 2, {"NSE", "BSE", "MCX", "NCDEX"}},
    };
    for (const auto &c : cases) {
        SelectorItemModel model;
        CheckedModel checked(model);
        model.replaceAll(exchanges());
        // For a source row outside the list, row 0 is watched instead, as a persistent index needs
        // a valid row. It follows its record only if the model announces a true move.
        const QPersistentModelIndex watched = model.index(c.from >= 0 && c.from < 4 ? c.from : 0);
        const QString watchedLabel = watched.data(SelectorItemModel::LabelRole).toString();
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        model.moveRow(c.from, c.to);
        QStringList labels;
        for (int row = 0; row < model.count(); ++row)
            labels.append(model.get(row).value("label").toString());
        EXPECT_EQ(labels, c.labels) << c.from << " to " << c.to;
        EXPECT_EQ(moved.size(), labels == QStringList({"NSE", "BSE", "MCX", "NCDEX"}) ? 0 : 1) << c.from;
        EXPECT_EQ(watched.data(SelectorItemModel::LabelRole).toString(), watchedLabel) << c.from << " to " << c.to;
    }
}

namespace {

// A list model that announces a change over rows it does not have.
class OverreachingModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    // index(5) would be invalid in a model of two rows; createIndex does no range check, so the
    // signal really carries row 5.
    void announce() { emit dataChanged(index(1), createIndex(5, 0)); }
};

void breakTheContractUnderTheChecker()
{
    OverreachingModel model;
    CheckedModel checked(model);
    model.announce();
}

} // namespace

TEST(CheckedModelHelper, ABrokenModelFailsTheRunningTest)
{
    // Passes only if the call produces exactly one non-fatal failure whose message contains this
    // text.
    EXPECT_NONFATAL_FAILURE(breakTheContractUnderTheChecker(), "model contract");
}
