// The scene check's judgement on small fixtures: what counts as a control, a clipped text and a
// text of low contrast, at both densities, and the theme's own pairs.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "SceneAudit.h"

namespace {

// One fixture on show. It is handed around by unique_ptr because a QQuickView can be neither
// copied nor moved.
struct Shown
{
    QQuickView view;
    // Owned here, since setParentItem() gives the item only a visual parent. Declared after `view`
    // so that it is destroyed first, while the engine that created it still exists.
    std::unique_ptr<QQuickItem> root;
};

// Shows `body` (the children of a 360 x 640 item) in an offscreen window and lets it draw.
std::unique_ptr<Shown> show(const QByteArray &body)
{
    auto shown = std::make_unique<Shown>();
    shown->view.resize(360, 640);
    QQmlComponent component(shown->view.engine());
    component.setData("import QtQuick\nimport QtQuick.Controls.Basic\nItem {\n width: 360; height: 640\n" + body + "\n}\n",
                      QUrl(QStringLiteral("fixture.qml")));
    shown->root.reset(qobject_cast<QQuickItem *>(component.create()));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one. After a QML error the window is shown empty, so the caller's own expectations
    // still run.
    EXPECT_TRUE(shown->root) << qPrintable(component.errorString());
    if (shown->root)
        shown->root->setParentItem(shown->view.contentItem());
    shown->view.show();
    // Runs the event loop, not just a sleep: popups open, list rows are created and the first
    // frame is drawn in this time. An audit straight after show() could meet an unfinished scene.
    QTest::qWait(50);
    return shown;
}

// The last path segments of the findings of `kind`, sorted and joined, to compare as one text.
std::string namesOf(const QList<Finding> &findings, FindingKind kind)
{
    QStringList names;
    for (const Finding &finding : findings)
        if (finding.kind == kind)
            names << finding.path.section(QLatin1Char('/'), -1);
    // Sorting frees the expected strings from the order in which the audit reports. Duplicates
    // stay, so an item reported twice for one kind shows up as a mismatch.
    names.sort();
    return names.join(QLatin1Char(' ')).toStdString();
}

// Finds the first finding, of whichever kind, whose last path segment is `name`; null if there is
// none. The slash in the comparison makes it match a whole segment: "cut" matches "a/cut" but not
// "a/uncut". The answer points into `findings` and lives no longer than that list.
const Finding *findingOf(const QList<Finding> &findings, const QString &name)
{
    for (const Finding &finding : findings)
        if (finding.path.endsWith(QLatin1Char('/') + name) || finding.path == name)
            return &finding;
    return nullptr;
}

// The items are stacked without overlapping, so none hides another. Five count as controls: short,
// tallAt160, tapText (through its TapHandler), filled and wide. The MouseArea inside "filled" has
// its button's size and must not be counted a second time; "collapsed" sits in a clipping item of
// height 0, so nothing of it shows.
const QByteArray kControls = R"(
    Button { objectName: "short"; y: 0; width: 100; height: 24; text: "Short" }
    Button { objectName: "tallAt160"; y: 30; width: 100; height: 48; text: "48 px" }
    Button { objectName: "off"; y: 90; width: 100; height: 20; enabled: false }
    Rectangle { y: 120; width: 100; height: 20; MouseArea { objectName: "hoverOnly"; anchors.fill: parent; acceptedButtons: Qt.NoButton } }
    Text { objectName: "tapText"; y: 150; width: 60; height: 20; text: "About"; TapHandler {} }
    Button { objectName: "filled"; y: 180; width: 100; height: 20; MouseArea { anchors.fill: parent } }
    Item { y: 210; width: 100; height: 0; clip: true; Button { objectName: "collapsed"; width: 100; height: 10 } }
    Button { objectName: "wide"; y: 220; width: 300; height: 70; text: "Wide" }
)";

TEST(SceneAuditTest, ControlsUnder32DpAtTheScenesDensity)
{
    struct Case
    {
        double dpi;
        // Names as namesOf() gives them: sorted, with one space between.
        const char *small;
    };
    // 48 px are 48 dp at 160 dpi but 24 dp at 320; the 70 px tall button is 35 dp there.
    const Case cases[] = {{160, "filled short tapText"}, {320, "filled short tallAt160 tapText"}};
    for (const Case &c : cases) {
        // A new window for each density, because an audit may leave the texts of its window
        // transparent.
        auto shown = show(kControls);
        AuditTally tally;
        const QList<Finding> findings = auditWindow(shown->view, c.dpi, ThemeLook::Default, tally);
        EXPECT_EQ(namesOf(findings, FindingKind::SmallControl), c.small) << c.dpi;
        EXPECT_EQ(tally.controls, 5) << "the disabled, hover-only, clipped-away and inner controls are not measured";
    }
    auto shown = show(kControls);
    AuditTally tally;
    const Finding *found = findingOf(auditWindow(shown->view, 320, ThemeLook::Default, tally), QStringLiteral("short"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->figure.toStdString(), "50 x 12 dp, under 32 dp tall");
    EXPECT_EQ(found->subject.toStdString(), "Button 'short' \"Short\"");
}

// "underPopup" lies at the top and the popup starts at y 300, so they do not overlap: the button
// is left out because a modal popup takes its input, not because it is covered. "inPopup" is drawn
// in the window's overlay, outside the fixture's root item, and must still be found.
TEST(SceneAuditTest, ControlsUnderAnOpenModalPopupAreNotMeasured)
{
    auto shown = show(R"(
        Button { objectName: "underPopup"; width: 100; height: 20 }
        Popup { modal: true; visible: true; x: 20; y: 300; width: 300; height: 200
                Button { objectName: "inPopup"; width: 100; height: 20 } }
    )");
    AuditTally tally;
    EXPECT_EQ(namesOf(auditWindow(shown->view, 160, ThemeLook::Default, tally), FindingKind::SmallControl), "inPopup");
}

TEST(SceneAuditTest, TextsCutElidedOrSpillingOutOfTheirBox)
{
    // The list is 45 px high with rows of 30 px, so the second row, from 30 to 60, is cut at 45;
    // scrolling can bring it into view. "padded" starts 50 px in and still fits its 200 px, so
    // padding alone must not count as spilling.
    auto shown = show(R"(
        Text { objectName: "shortElided"; width: 40; text: "Market Watch"; elide: Text.ElideRight }
        Text { objectName: "longElided"; y: 30; width: 100; elide: Text.ElideRight
               text: "A headline far longer than half of the window could ever show whole" }
        Item { y: 60; width: 50; height: 20; clip: true; Text { objectName: "cut"; text: "Cut by its parent" } }
        ListView { y: 100; width: 200; height: 45; clip: true; model: 10
                   delegate: Text { objectName: "row"; height: 30; text: "Row " + index } }
        Text { objectName: "spill"; y: 200; width: 30; text: "Too wide for its box" }
        Text { objectName: "padded"; y: 230; width: 200; leftPadding: 50; text: "Fits" }
        Item { y: 260; width: 60; height: 20; clip: true
               Text { objectName: "centredCut"; width: 60; horizontalAlignment: Text.AlignHCenter; text: "Centred and too wide" } }
    )");
    AuditTally tally;
    const QList<Finding> findings = auditWindow(shown->view, 160, ThemeLook::Default, tally);
    EXPECT_EQ(namesOf(findings, FindingKind::ClippedText), "centredCut cut shortElided spill")
        << "a row cut at the edge of a list that scrolls is not";
    // Only "longElided" is tolerated; "shortElided" is a finding instead, so an elided text lands
    // in one place or the other.
    EXPECT_EQ(tally.toleratedElisions, 1);
    const Finding *cut = findingOf(findings, QStringLiteral("cut"));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->figure.contains(QLatin1String("is cut by Item: "))) << qPrintable(cut->figure);
    EXPECT_TRUE(cut->figure.contains(QLatin1String("on the right"))) << qPrintable(cut->figure);
    // Centred text that is too wide overhangs on both sides, though its item is exactly as wide as
    // the clipping parent. The left cut shows only if the drawn text is measured, not the item's
    // box.
    const Finding *centred = findingOf(findings, QStringLiteral("centredCut"));
    ASSERT_TRUE(centred);
    EXPECT_TRUE(centred->figure.contains(QLatin1String("on the left"))) << qPrintable(centred->figure);
}

TEST(SceneAuditTest, ContrastOnTheSurfaceBeneathByTextSize)
{
    // #949494 on white is 3.03:1: enough from 18 dp on, too little below.
    const QByteArray body = R"(
        Rectangle { anchors.fill: parent; color: "white"
            Text { objectName: "grey14"; y: 0; color: "#949494"; text: "Small"; font.pixelSize: 14 }
            Text { objectName: "grey20"; y: 30; color: "#949494"; text: "Large"; font.pixelSize: 20 }
            Text { objectName: "black14"; y: 60; color: "black"; text: "Plain"; font.pixelSize: 14 }
            Rectangle { y: 90; width: 200; height: 100
                gradient: Gradient { GradientStop { position: 0; color: "white" } GradientStop { position: 1; color: "black" } }
                Text { objectName: "blackOnDarkEnd"; y: 80; color: "black"; text: "Dark"; font.pixelSize: 14 }
                Text { objectName: "blackOnLightEnd"; y: 0; color: "black"; text: "Light"; font.pixelSize: 14 } }
            Rectangle { y: 200; width: 200; height: 40; color: "black"; opacity: 0.5 }
            Text { objectName: "whiteOverScrim"; y: 210; color: "white"; text: "Dimmed"; font.pixelSize: 14 }
            Item { y: 250; width: 200; height: 30
                Text { objectName: "shadow"; y: 1; color: "black"; opacity: 0.35; text: "Label"; font.pixelSize: 14 }
                Text { objectName: "label"; color: "#333333"; text: "Label"; font.pixelSize: 14 } }
            Rectangle { y: 350; width: 200; height: 30; color: "black"
                Rectangle { width: 20; height: 30; color: "white" }
                Text { objectName: "paddedPastWhite"; width: 200; leftPadding: 40; color: "white"; text: "Beside"; font.pixelSize: 14 } }
            Canvas { y: 300; width: 200; height: 40
                onPaint: { const g = getContext("2d"); g.fillStyle = "#101010"; g.fillRect(0, 0, width, height) } }
            Text { objectName: "onCanvas"; y: 310; color: "black"; text: "Drawn"; font.pixelSize: 14 }
        }
    )";
    // In the fixture, half-opaque black over white gives about #808080, where white text reaches
    // only about 4:1. "paddedPastWhite" has a white strip under its first 20 px, but its letters
    // start at 40, on black, so it passes.
    struct Case
    {
        double dpi;
        const char *low;
    };
    // At 320 dpi the 20 px text is 10 dp and needs 4.5:1 too.
    const Case cases[] = {{160, "blackOnDarkEnd grey14 onCanvas whiteOverScrim"},
                          {320, "blackOnDarkEnd grey14 grey20 onCanvas whiteOverScrim"}};
    for (const Case &c : cases) {
        auto shown = show(body);
        AuditTally tally;
        const QList<Finding> findings = auditWindow(shown->view, c.dpi, ThemeLook::Default, tally);
        EXPECT_EQ(namesOf(findings, FindingKind::LowContrast), c.low) << c.dpi;
        EXPECT_EQ(tally.shadowCopies, 1);
        // Just the canvas needs the picture, since its colour exists only in what onPaint drew.
        // The gradient and the half-opaque rectangle must be worked out from the item tree.
        EXPECT_EQ(tally.surfacesFromPicture, 1);
        const Finding *grey = findingOf(findings, QStringLiteral("grey14"));
        ASSERT_TRUE(grey);
        // 14 px are 14 dp at 160 dpi and 7 dp at 320; the ratio does not change with density.
        EXPECT_EQ(grey->figure.toStdString(), std::string("3.03:1, under 4.5:1 for ") + (c.dpi == 160 ? "14" : "7.0") +
                                                  " dp text: #949494 on #FFFFFF (Rectangle)");
        const Finding *drawn = findingOf(findings, QStringLiteral("onCanvas"));
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->figure.contains(QLatin1String("on #101010 (the picture under CanvasItem)")))
            << qPrintable(drawn->figure);
    }
}

// Both labels have the same colours and size, so only the object name can tell them apart, and
// only the look changes between the two rounds.
TEST(SceneAuditTest, TheThemesOwnPairsAreNamedOnlyOnTheirOwnLooksSurfaces)
{
    const QByteArray body = R"(
        Rectangle { width: 360; height: 100; color: "#E2E3E8"
            Text { objectName: "lbltxtSide"; color: "#1eff00"; text: "BUY"; font.pixelSize: 14 }
            Text { objectName: "lblOther"; y: 40; color: "#1eff00"; text: "BUY"; font.pixelSize: 14 } }
    )";
    for (ThemeLook look : {ThemeLook::Vorn, ThemeLook::Default}) {
        auto shown = show(body);
        AuditTally tally;
        const QList<Finding> findings = auditWindow(shown->view, 160, look, tally);
        const Finding *side = findingOf(findings, QStringLiteral("lbltxtSide"));
        const Finding *other = findingOf(findings, QStringLiteral("lblOther"));
        // Both must be found under both looks: a theme pair labels a finding and does not remove
        // it.
        ASSERT_TRUE(side && other);
        EXPECT_EQ(side->themePair.isEmpty(), look == ThemeLook::Default);
        EXPECT_TRUE(other->themePair.isEmpty()) << "the side colour is the theme's own on the side label only";
    }
}

TEST(SceneAuditTest, EveryListedThemePairFailsOnOneOfItsSurfaces)
{
    // A pair that passes everywhere would only hide findings.
    for (const ThemePair &pair : themePairs()) {
        for (QRgb text : pair.texts) {
            // 21 is the highest possible ratio, so the first surface can only lower it. A pair
            // listed without surfaces keeps 21 and fails the expectation below.
            double worst = 21;
            for (QRgb surface : pair.surfaces)
                worst = std::min(worst, contrastRatio(QColor(text), QColor(surface)));
            // 4.5 is the bound for small text; a pair between 3 and 4.5 may still be listed, as it
            // fails below 18 dp.
            EXPECT_LT(worst, 4.5) << pair.pair << " " << qPrintable(QColor(text).name());
        }
    }
}

TEST(SceneAuditTest, ContrastRatioAsWcagDefinesIt)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21
    // here, and 1 for equal colours.
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::white, Qt::white), 1.0);
    // Green carries most of the luminance: this colour has about 0.718, so 1.05 / 0.768 is about
    // 1.37.
    EXPECT_NEAR(contrastRatio(QColor(0x1E, 0xFF, 0x00), Qt::white), 1.37, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0xB8, 0xEE, 0x02), Qt::white), 1.38, 0.01);
}

} // namespace
