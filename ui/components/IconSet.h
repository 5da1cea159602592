#pragma once

#include <QString>
#include <QStringView>

#include "common/Constants.h"
#include "ui/components/Edition.h"

// The 29 icon roles, in the writers' order.
// clang-format off
#define TAVIX_ICON_ROLES(X)                                                                            \
    X(add) X(ArrowDown) X(ArrowUp) X(back) X(BtnMenu) X(buy) X(cancel) X(charts) X(chngePassword)      \
    X(close) X(close16) X(delete_up) X(edit_up) X(editProfile) X(expand) X(expandCollapse)             \
    X(forgotpsw) X(Historic) X(info) X(intraday) X(lookup) X(MenuDtls) X(next) X(ok) X(previous)       \
    X(refresh) X(login_settings) X(save) X(sell)
// clang-format on

// Where the pictures of the two looks live, and which bucket a raw density takes.
class IconSet
{
public:
    IconSet() = delete;

    static constexpr int kBuckets[4] = {32, 48, 72, 114};

    // The picture of `role` in `bucket`: the blue themes share one set, every other edition the default.
    static QString picture(QStringView role, int bucket, ThemeLook look);

    // The bucket for a raw screen density in dots per inch, first match winning.
    static int bucketForDpi(double dpi) { return Constants::iconDensityForDpi(dpi); }
};
