#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/components/Edition.h"

class QQuickWindow;

// What the audit of a shown scene fails on.
enum class FindingKind
{
    SmallControl, // a visible, enabled control that takes input is under 32 dp tall or wide
    ClippedText,  // a visible text is cut by a clipping item or the window, or elided though short
    LowContrast,  // a text's colour on the surface beneath it is under 4.5:1 (3:1 from 18 dp)
};

QString findingKindName(FindingKind kind); // the token of the known-violations list
bool findingKindFromName(const QString &name, FindingKind &kind);

struct Finding
{
    FindingKind kind = FindingKind::SmallControl;
    QString path;    // the item's place in the tree, the same from run to run
    QString subject; // type, object name and text, for the reader
    QString figure;  // the measure and the bound it fails
    // Set when the text colour and its surface are a pair the theme itself gives for that place:
    // which pair. Such a finding is reported, but no layout can mend it.
    QString themePair;
};

// What was judged, over one scene or many.
struct AuditTally
{
    int controls = 0;            // controls measured
    int texts = 0;               // texts judged for clipping
    int colourPairs = 0;         // texts judged for contrast on their surface
    int surfacesFromPicture = 0; // of those, surfaces under an image or drawn item, read from the picture
    int coveredTexts = 0;        // texts under a popup's scrim, an opaque item or a modal popup: not judged for contrast
    int disabledTexts = 0;       // texts of disabled controls: not judged for contrast
    int toleratedElisions = 0;   // long texts elided on purpose
    int shadowCopies = 0;        // copies of a text drawn beneath it as its shadow: not judged
    QSet<QPair<QRgb, QRgb>> distinctPairs;

    void add(const AuditTally &other);
};

// Judges every visible item of the shown `window` whose scene is drawn at `dpi` (160 dpi: one
// pixel per dp) in `look`. May draw the window once more to read surfaces the item tree cannot tell,
// with every text made transparent: the scene is not for showing afterwards.
QList<Finding> auditWindow(QQuickWindow &window, double dpi, ThemeLook look, AuditTally &tally);

// Text and surface colours that the themes themselves give for one place of the screens and that
// fall under the contrast bound there. A finding on such a pair is reported as the theme's own:
// no layout can mend it, and hiding it would hide that the theme's colours fail. A pair names
// the item (or the style class) it holds for and the looks whose surfaces it counts.
struct ThemePair
{
    const char *pair;       // for the reader: whose colour on which surface
    const char *objectName; // the item it holds for, or null
    const char *styleClass; // or a class its style name lists, or null
    bool defaultLook;       // it counts on the default look's surfaces
    bool blueLooks;         // it counts on the blue looks' surfaces
    std::vector<QRgb> texts;
    std::vector<QRgb> surfaces; // the surface's colour, or every colour of its gradient
};
const std::vector<ThemePair> &themePairs();

// The WCAG contrast ratio of two opaque colours, 1 to 21.
double contrastRatio(QColor a, QColor b);
