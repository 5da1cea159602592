/*
 * Walks the items of a Qt Quick window and reports controls too small to touch, texts that are cut
 * off, and texts with too little contrast. One pass flattens the visible item tree into a list in
 * paint order, so "above" and "beneath" become comparisons of list indexes. Each control and text
 * is then judged from its properties and from the entries around it. Contrast is settled last: it
 * is first worked out from item colours alone, and what that cannot answer is read from a picture
 * of the window drawn with its texts made transparent. That last step changes the window's items
 * and does not undo it, so a caller must take its own pictures first.
 */
#include "SceneAudit.h"

#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Compared with half a dp of slack, so 31.5 dp still passes. At 320 dpi that is 63 px.
constexpr double kMinTouchDp = 32.0;
// Text of this size or more needs only the large ratio: 17.9 dp needs 4.5:1, 18 dp needs 3:1.
constexpr double kLargeTextDp = 18.0;
constexpr double kSmallTextRatio = 4.5;
constexpr double kLargeTextRatio = 3.0;
constexpr double kRoundingPx = 1.0;    // layouts round to whole pixels
constexpr double kOpaque = 0.995;      // what lets nothing beneath show through
constexpr double kLongTextShare = 0.5; // a text wider than this share of the window may be elided

// The surface colours that the default look gives its areas: near-black and dark greys.
const std::vector<QRgb> kDefaultSurfaces = {0x000000, 0x0B0B0B, 0x111111, 0x1D1D1D, 0x1E1E1E, 0x2E2E2E, 0x333232, 0x35343A,
                                            0x353535, 0x19202D, 0x4B4B4B, 0x4F4E4E, 0x585757, 0x5D5D5D, 0x646464, 0x7D7D7D};
// The surface colours that the blue looks give their areas: white, light greys and blues.
const std::vector<QRgb> kBlueSurfaces = {0xFFFFFF, 0xF3F5F8, 0xF4F5F8, 0xE2E3E8, 0xE7E3EF, 0xD2D2D2, 0xE5E3E6, 0xAFAFAF,
                                         0xD8E4F2, 0xEEF5FD, 0xE3EFFF, 0xAFD2FF, 0xA6CDF8, 0x5180D0, 0x18307B, 0x5D5D5D};

} // namespace

// Colour pairs that belong to a theme, used to label a low-contrast finding and not to drop it. An
// entry gives its description, the object name and style class it is limited to (null for no
// limit), whether it holds on the default and on the blue looks, its text colours and its surface
// colours.
const std::vector<ThemePair> &themePairs()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The surface lists above are copied into it at that moment.
    static const std::vector<ThemePair> pairs = {
        {"the BUY side colour #1EFF00 of a book row on the blue looks' order-book rows",
         "lbltxtSide",
         nullptr,
         false,
         true,
         {0x1EFF00},
         {0xE2E3E8}},
        {"the SELL side colour #FF0000 of a book row on the blue looks' order-book rows",
         "lbltxtSide",
         nullptr,
         false,
         true,
         {0xFF0000},
         {0xE2E3E8}},
        {"the SELL side colour #FF0000 of a book row on the default look's order-book row gradient",
         "lbltxtSide",
         nullptr,
         true,
         false,
         {0xFF0000},
         {0x4F4E4E, 0x111111}},
        {"the falling index colour #FE0D0D of the index ticker on the default look's dark-grey surfaces",
         "lblIndexData",
         nullptr,
         true,
         false,
         {0xFE0D0D},
         kDefaultSurfaces},
        {"the falling index colour #FE0D0D of the index ticker on the blue looks' surfaces",
         "lblIndexData",
         nullptr,
         false,
         true,
         {0xFE0D0D},
         kBlueSurfaces},
        {"the theme's rising and unchanged index colours (#B8EE02, #FFFFFF) on the default look's grey surfaces",
         "lblIndexData",
         nullptr,
         true,
         false,
         {0xB8EE02, 0xFFFFFF},
         kDefaultSurfaces},
        {"the blue looks' rising and unchanged index colours (#20AD0D, #000000, #2E2E2E) on their surfaces",
         "lblIndexData",
         nullptr,
         false,
         true,
         {0x20AD0D, 0x000000, 0x2E2E2E},
         kBlueSurfaces},
        {"the default look's depth more-information style: white text (fcW) on its own bgB5 background #EDF2F8",
         nullptr,
         "bgB5",
         true,
         false,
         {0xFFFFFF},
         {0xEDF2F8}},
    };
    return pairs;
}

namespace {

// The flags are not exclusive: an editable text field is both a text input and a control, and is
// judged as both.
struct Traits
{
    bool text = false;      // a Text: painted glyphs of its own
    bool textInput = false; // a TextInput or TextField
    bool textEdit = false;  // a TextEdit or TextArea
    bool rectangle = false;
    bool drawn = false; // paints something the tree does not describe: an image, a canvas, a chart
    bool control = false;
    bool mouseArea = false;
    bool anyText() const { return text || textInput || textEdit; }
};

// Compares names along the whole chain of meta objects, because a type declared in QML has a
// generated class name of its own and shows its Qt Quick base only further up.
bool inheritsClass(const QObject *object, const char *className)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    return false;
}

// The controls that take a tap, a drag or typing, by the class they derive from.
const char *const kControlClasses[] = {"QQuickAbstractButton", "QQuickComboBox", "QQuickTumbler", "QQuickSlider",
                                       "QQuickRangeSlider",    "QQuickSpinBox",  "QQuickDial",    "DropdownCB"};

// Sorts an item into the kinds the audit treats differently, by the class names on its meta-object
// chain and a few properties.
Traits traitsOf(QQuickItem *item)
{
    Traits traits;
    // Goes up to the root without stopping at the first match, since a derived class and its base
    // can each set a flag.
    for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
        const char *name = meta->className();
        if (qstrcmp(name, "QQuickText") == 0)
            traits.text = true;
        else if (qstrcmp(name, "QQuickTextInput") == 0)
            traits.textInput = true;
        else if (qstrcmp(name, "QQuickTextEdit") == 0)
            traits.textEdit = true;
        else if (qstrcmp(name, "QQuickRectangle") == 0)
            traits.rectangle = true;
        else if (qstrcmp(name, "QQuickMouseArea") == 0)
            traits.mouseArea = true;
        for (const char *control : kControlClasses)
            if (qstrcmp(name, control) == 0)
                traits.control = true;
    }
    // A read-only field takes no typing, so it does not need a finger-sized area.
    if ((traits.textInput || traits.textEdit) && !item->property("readOnly").toBool())
        traits.control = true;
    // A mouse area that accepts no button, such as one used only for hovering, takes no tap.
    if (traits.mouseArea && item->property("acceptedButtons").toInt() != 0)
        traits.control = true;
    // A tap handler makes its item the touch area.
    for (QObject *child : item->children())
        if (inheritsClass(child, "QQuickTapHandler") && child->property("enabled").toBool())
            traits.control = true;
    // ItemHasContents marks items that paint for themselves. Texts and rectangles are left out
    // because their colours can be read from properties; what remains can only be known from a
    // picture.
    traits.drawn = !traits.anyText() && !traits.rectangle && item->flags().testFlag(QQuickItem::ItemHasContents);
    return traits;
}

// Gives a readable type name: "PriceRow_QMLTYPE_12_QML_30" becomes "PriceRow", and
// "QQuickRectangle_QML_5" becomes "Rectangle".
QString typeName(const QObject *object)
{
    // A QML document's type, and a type declared inline that adds to another, carry numbered suffixes.
    static const QRegularExpression generated(QStringLiteral("(_QML(TYPE)?_\\d+)+$"));
    QString name = QString::fromLatin1(object->metaObject()->className());
    name.remove(generated);
    // The size check keeps a class called just "QQuick" from ending up with an empty name.
    if (name.startsWith(QLatin1String("QQuick")) && name.size() > 6)
        name.remove(0, 6);
    return name;
}

// Makes a label for a report: tags removed, runs of white space made one space, 40 characters at
// most.
QString shortText(QString text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.remove(tags);
    text = text.simplified();
    // 41 characters become the first 39 plus an ellipsis, so the limit of 40 includes the
    // ellipsis.
    if (text.size() > 40)
        text = text.left(39) + QChar(0x2026);
    return text;
}

// One dp is one pixel at 160 dpi, so 48 px at 240 dpi is 48 * 160 / 240 = 32 dp. The dpi must not
// be zero.
double dpOf(double px, double dpi)
{
    return px * 160.0 / dpi;
}

// Small lengths keep one decimal, so a cut of 1.4 dp is not printed as 1. The choice is made
// before rounding: 9.96 prints as "10.0", 10.2 as "10".
QString dpText(double px, double dpi)
{
    return QString::number(dpOf(px, dpi), 'f', dpOf(px, dpi) < 10 ? 1 : 0);
}

// HexRgb leaves alpha out, so a translucent ink has its percentage added by the caller.
QString colourText(QColor colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

// Turns an sRGB channel from 0 to 1 into linear light, which luminance has to be summed in. A
// half-bright 0.5 gives about 0.21.
double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Relative luminance, from 0 for black to 1 for white, as the weights add up to 1. Alpha is
// ignored, so translucent colours must be blended before they come here.
double luminance(QColor colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// Lays `top` over `below` and returns an opaque colour. Neither colour's own alpha is read: the
// caller must fold it into `alpha`. White at 0.5 over black gives a mid grey of 0.5.
QColor blend(QColor top, double alpha, QColor below)
{
    return QColor::fromRgbF(float(top.redF() * alpha + below.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + below.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + below.blueF() * (1 - alpha)));
}

// Where a Text's glyphs lie in its own box: its content placed by its alignment inside its
// padding (the item's bounding rectangle leaves the padding out).
QRectF paintedRect(QQuickItem *text)
{
    const double left = text->property("leftPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    // The room between the paddings, in the item's own units. It can be smaller than the content,
    // and the offsets below then go negative.
    const double roomX = text->width() - left - text->property("rightPadding").toDouble();
    const double roomY = text->height() - top - text->property("bottomPadding").toDouble();
    const double width = text->property("contentWidth").toDouble();
    const double height = text->property("contentHeight").toDouble();
    // The effective alignment is the one used for painting, after any mirroring for right-to-left
    // layouts.
    const int alignX = text->property("effectiveHorizontalAlignment").toInt();
    const int alignY = text->property("verticalAlignment").toInt();
    // With 80 of room, centred content 40 wide starts at 20. Content 120 wide starts at -20 and
    // sticks out on both sides, which the clipping check relies on to see an overflow. Any other
    // alignment starts at the leading padding.
    const double x = alignX & Qt::AlignRight ? roomX - width : alignX & Qt::AlignHCenter ? (roomX - width) / 2 : 0;
    const double y = alignY & Qt::AlignBottom ? roomY - height : alignY & Qt::AlignVCenter ? (roomY - height) / 2 : 0;
    // Mapping to the scene brings in the scale and position of the ancestors, so the result can be
    // compared with the boxes and clips of the nodes.
    return text->mapRectToScene(QRectF(left + x, top + y, width, height));
}

// One visible item with what the audit needs of it, in window coordinates. Its index in the node
// list is its place in the paint order.
struct Node
{
    // Not owned: the window's items must outlive the audit.
    QQuickItem *item = nullptr;
    Traits traits;
    QRectF box;  // its own box in the window
    QRectF clip; // where its painting can show: its clipping ancestors, itself when it clips, the window
    // Its own opacity times that of its ancestors.
    double opacity = 1;
    int first = 0; // its subtree in paint order: [first, last)
    int last = 0;
    // Both tests are needed: a point inside the box may still be clipped away by an ancestor.
    bool contains(QPointF point) const { return box.contains(point) && clip.contains(point); }
    // True for the node itself and everything in its subtree, including children painted beneath
    // it.
    bool holds(int index) const { return index >= first && index < last; }
};

// The beneath of one point of a text: the colour seen there without the text.
struct Surface
{
    // Left unset when the picture is needed; the contrast check then fills it from the pixel.
    QColor colour;
    // Compared with the surfaces of the theme pairs, where every colour listed here must be a
    // known one.
    std::vector<QRgb> sources;     // colours of the opaque layer beneath: its fill or its gradient
    bool translucentAbove = false; // layers of partial opacity lie between that layer and the text
    bool needsPicture = false;
    // Words for the report that name what the text lies on.
    QString what;
};

// Holds the state of one audit of one window. The lists are filled and not cleared, so an object
// is good for a single run, and the window and tally it refers to must outlive it.
class Audit
{
public:
    Audit(QQuickWindow &window, double dpi, ThemeLook look, AuditTally &tally)
        : m_window(window), m_dpi(dpi), m_look(look), m_tally(tally)
    {
    }

    QList<Finding> run();

private:
    // A text whose contrast is judged after all nodes have been visited, so that those needing the
    // picture can share one.
    struct PendingContrast
    {
        int index;
        QColor ink; // read before the picture without texts is drawn
        // Sample points in window coordinates, inside the visible part of the text.
        QList<QPointF> points;
        double threshold;
        double fontPx;
    };

    void collect(QQuickItem *item, const QRectF &clip, double opacity);
    void findModalCut();
    QString pathOf(QQuickItem *item) const;
    QString describe(int index) const;
    QString nameOf(int index) const; // type and object name

    void judgeControl(int index);
    bool inputCovered(int index, QPointF point) const;
    bool sameAsControlAbove(int index) const;

    void judgeText(int index);
    // A copy of a text drawn under it, a pixel or two off, as its shadow.
    bool isShadowCopy(int index) const;
    // What lies over the text at `point`: 0 nothing, 1 a translucent layer, 2 an opaque one.
    int coverAt(int index, QPointF point) const;
    void judgeClipping(int index, const QRectF &painted);
    Surface surfaceAt(int index, QPointF point) const;
    QColor fillAt(const Node &node, QPointF point, std::vector<QRgb> &sources, bool &resolved) const;
    QString themePairOf(QQuickItem *item, QColor ink, const std::vector<QRgb> &surface) const;
    // False when a surface needs the picture and none is given yet.
    bool judgeContrast(const PendingContrast &pending, const QImage *picture);

    QQuickWindow &m_window;
    double m_dpi;
    ThemeLook m_look;
    AuditTally &m_tally;
    QRectF m_windowRect;
    // A higher index is painted later, thus on top. Indexes are kept elsewhere, so the list must
    // not change order once collected.
    std::vector<Node> m_nodes;
    // Where an item stands in the node list. Items that are hidden, almost transparent or fully
    // clipped have no entry.
    QHash<const QQuickItem *, int> m_index;
    int m_modalCut = -1; // nodes before it lie under an open modal popup
    QList<Finding> m_findings;
    std::vector<PendingContrast> m_pending;
};

// Adds the item and its subtree to the node list in the order the scene paints them, passing the
// clip and the opacity down.
void Audit::collect(QQuickItem *item, const QRectF &clip, double opacity)
{
    if (!item->isVisible())
        return;
    const double ownOpacity = opacity * item->opacity();
    // Opacities multiply on the way down, 0.1 inside 0.05 giving 0.005, so children cannot be more
    // visible than this and the subtree can be dropped.
    if (ownOpacity < 0.01)
        return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // An item that does not clip passes its parent's clip on unchanged, so its children may show
    // outside its box.
    const QRectF ownClip = item->clip() ? (clip & box) : clip;
    if (ownClip.isEmpty())
        return; // nothing of it or below it can show
    QList<QQuickItem *> children = item->childItems();
    // Siblings are painted by rising z, and those of equal z in child order. The stable sort keeps
    // that order; an unstable one could swap what covers what.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    // Taken before the children of negative z, which are painted under their parent but belong to
    // its subtree. If the list has 5 nodes, one such child gets index 5, the item 6, an ordinary
    // child 7, and the range is 5 up to 8.
    const int first = int(m_nodes.size());
    for (QQuickItem *child : children)
        if (child->z() < 0)
            collect(child, ownClip, ownOpacity);
    const int self = int(m_nodes.size());
    Node node;
    node.item = item;
    node.traits = traitsOf(item);
    node.box = box;
    node.clip = ownClip;
    node.opacity = ownOpacity;
    m_nodes.push_back(node);
    m_index.insert(item, self);
    for (QQuickItem *child : children)
        if (child->z() >= 0)
            collect(child, ownClip, ownOpacity);
    // Reached by index, because the recursive calls above may have grown the vector and moved its
    // nodes.
    m_nodes[self].first = first;
    m_nodes[self].last = int(m_nodes.size());
}

// Finds where the topmost open modal popup starts in the paint order. Nodes with a lower index can
// take no input and count as covered.
void Audit::findModalCut()
{
    for (const Node &node : m_nodes) {
        // A popup is not an item itself, so it does not show up in the node list. It is found
        // among the object children of the items, and its place comes from the item that carries
        // its content.
        for (QObject *child : node.item->children()) {
            if (!inheritsClass(child, "QQuickPopup") || !child->property("visible").toBool() ||
                !child->property("modal").toBool())
                continue;
            auto *content = child->property("contentItem").value<QQuickItem *>();
            // A popup without content gives null here, which is not in the index, so it is passed
            // over by the lookup below.
            QQuickItem *popupItem = content ? content->parentItem() : nullptr;
            const auto found = m_index.constFind(popupItem);
            // With several modal popups open the highest start wins. The subtree's first index is
            // used, so that children painted under the popup's own item still count as part of it.
            if (found != m_index.constEnd())
                m_modalCut = std::max(m_modalCut, m_nodes[size_t(*found)].first);
        }
    }
}

// Builds a path from just under the window's content item down to the item, out of object names
// or, where there are none, type names.
QString Audit::pathOf(QQuickItem *item) const
{
    QStringList segments;
    for (QQuickItem *at = item; at && at != m_window.contentItem(); at = at->parentItem()) {
        const QString label = at->objectName().isEmpty() ? typeName(at) : at->objectName();
        // A number is added only when siblings share the label: the second of three "Row" items
        // becomes "Row[1]". Hidden siblings are counted too, in child order, so showing or hiding
        // one does not renumber the others.
        int before = 0;
        int same = 0;
        if (QQuickItem *parent = at->parentItem()) {
            for (QQuickItem *sibling : parent->childItems()) {
                if (sibling == at)
                    before = same;
                const QString siblingLabel = sibling->objectName().isEmpty() ? typeName(sibling) : sibling->objectName();
                if (siblingLabel == label)
                    ++same;
            }
        }
        segments.prepend(same > 1 ? label + QStringLiteral("[%1]").arg(before) : label);
    }
    return segments.join(QLatin1Char('/'));
}

// Searches level by level, starting with the item itself, so the text nearest to it is found
// before deeper ones. Texts that are hidden or blank are passed over.
QString firstTextBelow(QQuickItem *item)
{
    QList<QQuickItem *> pending{item};
    while (!pending.isEmpty()) {
        QQuickItem *at = pending.takeFirst();
        if (at->isVisible() && inheritsClass(at, "QQuickText")) {
            const QString text = shortText(at->property("text").toString());
            if (!text.isEmpty())
                return text;
        }
        pending.append(at->childItems());
    }
    return {};
}

// Describes an item for a person reading the report, trying ever more distant sources for a
// caption: its text, its display text, a text inside it, and for a bare mouse area a text inside
// its parent.
QString Audit::describe(int index) const
{
    const Node &node = m_nodes[size_t(index)];
    QQuickItem *item = node.item;
    QString subject = typeName(item);
    if (!item->objectName().isEmpty())
        subject += QStringLiteral(" '%1'").arg(item->objectName());
    // An item without such a property yields an empty string, which leads on to the next source.
    QString text = shortText(item->property("text").toString());
    if (text.isEmpty())
        text = shortText(item->property("displayText").toString());
    if (text.isEmpty())
        text = firstTextBelow(item);
    // A mouse area often has no children and gets its meaning from what it lies in, giving for
    // example: MouseArea in Rectangle 'buyBox' "Buy".
    if (text.isEmpty() && node.traits.mouseArea && item->parentItem()) {
        QQuickItem *parent = item->parentItem();
        subject += QStringLiteral(" in %1").arg(typeName(parent));
        if (!parent->objectName().isEmpty())
            subject += QStringLiteral(" '%1'").arg(parent->objectName());
        text = firstTextBelow(parent);
    }
    if (!text.isEmpty())
        subject += QStringLiteral(" \"%1\"").arg(text);
    return subject;
}

QString Audit::nameOf(int index) const
{
    QQuickItem *item = m_nodes[size_t(index)].item;
    return item->objectName().isEmpty() ? typeName(item) : QStringLiteral("%1 '%2'").arg(typeName(item), item->objectName());
}

// Tells whether a tap at the point would go to something else: an open modal popup or an enabled
// control painted above.
bool Audit::inputCovered(int index, QPointF point) const
{
    if (index < m_modalCut)
        return true;
    const Node &node = m_nodes[size_t(index)];
    // Starting after the node's own subtree keeps its inner controls from counting as cover.
    for (size_t above = size_t(node.last); above < m_nodes.size(); ++above) {
        const Node &other = m_nodes[above];
        // An ancestor can come later in the list when this node has a negative z. The range test
        // leaves it out, since it contains the node and does not hide it.
        if (other.traits.control && other.item->isEnabled() && !other.holds(index) && other.contains(point))
            return true;
    }
    return false;
}

// Keeps a button and the mouse area that fills it from being counted and reported twice. The inner
// one is dropped when its box matches the nearest enabled control above it.
bool Audit::sameAsControlAbove(int index) const
{
    const Node &node = m_nodes[size_t(index)];
    for (QQuickItem *at = node.item->parentItem(); at; at = at->parentItem()) {
        const auto found = m_index.constFind(at);
        if (found == m_index.constEnd())
            continue;
        const Node &outer = m_nodes[size_t(*found)];
        if (!outer.traits.control || !outer.item->isEnabled())
            continue;
        // Only this nearest control is compared, edge by edge. A smaller touch area inside a
        // larger control is therefore judged on its own.
        const QRectF a = outer.box;
        const QRectF b = node.box;
        return std::abs(a.left() - b.left()) <= kRoundingPx && std::abs(a.top() - b.top()) <= kRoundingPx &&
               std::abs(a.right() - b.right()) <= kRoundingPx && std::abs(a.bottom() - b.bottom()) <= kRoundingPx;
    }
    return false;
}

// Reports a control whose touch area is too narrow or too low, unless it cannot be used at the
// moment.
void Audit::judgeControl(int index)
{
    const Node &node = m_nodes[size_t(index)];
    if (!node.item->isEnabled() || node.box.width() <= 0 || node.box.height() <= 0)
        return;
    const QRectF shown = node.box & node.clip;
    if (shown.isEmpty())
        return;
    // The centre of the visible part stands for the whole control, so one that is half scrolled
    // out is still judged if that point is free. Its full box is what gets measured below.
    if (inputCovered(index, shown.center()) || sameAsControlAbove(index))
        return;
    ++m_tally.controls;
    // With several handlers the largest margin counts.
    double margin = 0; // a tap handler's margin widens its item's touch area
    for (QObject *child : node.item->children())
        if (inheritsClass(child, "QQuickTapHandler"))
            margin = std::max(margin, child->property("margin").toDouble());
    // The margin widens both sides. At 240 dpi a box of 40 px is 26.7 dp and too small, but with a
    // margin of 8 px it becomes 56 px, or 37.3 dp, and passes.
    const double width = dpOf(node.box.width() + 2 * margin, m_dpi);
    const double height = dpOf(node.box.height() + 2 * margin, m_dpi);
    if (width >= kMinTouchDp - 0.5 && height >= kMinTouchDp - 0.5)
        return;
    // Names only the side that falls short: 48 x 20 dp is reported as under 32 dp tall.
    const QString under = width < kMinTouchDp - 0.5 && height < kMinTouchDp - 0.5 ? QStringLiteral("tall and wide")
                          : height < kMinTouchDp - 0.5                            ? QStringLiteral("tall")
                                                                                  : QStringLiteral("wide");
    Finding finding;
    finding.kind = FindingKind::SmallControl;
    finding.path = pathOf(node.item);
    finding.subject = describe(index);
    finding.figure = QStringLiteral("%1 x %2 dp, under %3 dp %4")
                         .arg(dpText(node.box.width() + 2 * margin, m_dpi), dpText(node.box.height() + 2 * margin, m_dpi))
                         .arg(kMinTouchDp)
                         .arg(under);
    m_findings.append(finding);
}

// Looks at the nodes painted after the text's subtree and keeps the strongest cover found at the
// point.
int Audit::coverAt(int index, QPointF point) const
{
    const Node &node = m_nodes[size_t(index)];
    // Being under a modal popup counts as a translucent layer at least, even if nothing lies right
    // over the point.
    int cover = index < m_modalCut ? 1 : 0;
    for (size_t above = size_t(node.last); above < m_nodes.size(); ++above) {
        const Node &other = m_nodes[above];
        if (other.holds(index) || !other.contains(point))
            continue;
        // How much a drawn item hides is not known from its properties, so it counts as
        // translucent. Texts painted above are not looked at.
        if (other.traits.drawn) {
            cover = std::max(cover, 1);
        } else if (other.traits.rectangle) {
            std::vector<QRgb> sources;
            bool resolved = true;
            const QColor fill = fillAt(other, point, sources, resolved);
            // A preset gradient whose colours are not resolved is taken as opaque. Otherwise the
            // alpha of the fill and the opacity of the node combine.
            const double alpha = resolved ? fill.alphaF() * other.opacity : 1.0;
            if (alpha >= kOpaque)
                return 2;
            // Translucent layers do not add up here: two at 0.9 still give 1.
            if (alpha > 0.01)
                cover = std::max(cover, 1);
        }
    }
    return cover;
}

// Gives the colour of a rectangle at a scene point, from its gradient or else its plain colour.
// The colours it is made of are appended to `sources`, so callers pass an empty list. When
// `resolved` comes back false the returned colour has no meaning.
QColor Audit::fillAt(const Node &node, QPointF point, std::vector<QRgb> &sources, bool &resolved) const
{
    resolved = true;
    QQuickItem *item = node.item;
    const QVariant gradientValue = item->property("gradient");
    const QJSValue gradient = gradientValue.value<QJSValue>();
    if (gradient.isNumber() || gradient.isString()) {
        resolved = false; // a preset gradient: read from the picture
        return {};
    }
    if (QObject *gradientObject = gradient.isQObject() ? gradient.toQObject() : nullptr) {
        QQmlListReference stops(gradientObject, "stops");
        std::vector<std::pair<double, QColor>> table;
        for (qsizetype i = 0; i < stops.count(); ++i) {
            QObject *stop = stops.at(i);
            table.emplace_back(stop->property("position").toDouble(), stop->property("color").value<QColor>());
            // Every stop is recorded, not just the two around the point, so a theme pair must know
            // the whole gradient to match.
            sources.push_back(table.back().second.rgb());
        }
        if (!table.empty()) {
            // Stops may be declared in any order, while the search below needs them by rising
            // position.
            std::stable_sort(table.begin(), table.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            // The position along the gradient is measured in the item's own coordinates, so
            // scaling does not shift it.
            const QPointF local = item->mapFromScene(point);
            const bool horizontal = gradientObject->property("orientation").toInt() == Qt::Horizontal;
            const double extent = horizontal ? item->width() : item->height();
            const double at = extent > 0 ? (horizontal ? local.x() : local.y()) / extent : 0;
            // Before the first stop the gradient keeps that stop's colour, as it keeps the last
            // one's after the end.
            if (at <= table.front().first)
                return table.front().second;
            for (size_t i = 1; i < table.size(); ++i) {
                if (at <= table[i].first) {
                    const double span = table[i].first - table[i - 1].first;
                    // The share of the way between two stops: for stops at 0.5 and 1.0, a point at
                    // 0.75 gives 0.25 / 0.5 = 0.5, an even mix that includes alpha.
                    const double t = span > 0 ? (at - table[i - 1].first) / span : 1;
                    const QColor a = table[i - 1].second;
                    const QColor b = table[i].second;
                    return QColor::fromRgbF(
                        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
                }
            }
            return table.back().second;
        }
    }
    // Reached without a gradient, and also with one that has no stops.
    const QColor colour = item->property("color").value<QColor>();
    sources.push_back(colour.rgb());
    return colour;
}

// Goes down through the paint order from just under the text until something opaque is met, then
// blends the translucent layers passed on the way back up onto it.
Surface Audit::surfaceAt(int index, QPointF point) const
{
    Surface surface;
    struct Layer
    {
        QColor colour;
        double alpha;
    };
    std::vector<Layer> layers; // from the text down
    // The share of light still coming through the layers so far: two layers of 0.5 leave 0.25.
    double seeThrough = 1;
    // Stands as the bottom layer when no opaque rectangle lies under the point.
    QColor base = m_window.color();
    surface.what = QStringLiteral("the window");
    std::vector<QRgb> baseSources{base.rgb()};
    for (int below = index - 1; below >= 0; --below) {
        const Node &node = m_nodes[size_t(below)];
        // Other texts are no surface, and items that neither fill nor draw add no colour. The
        // text's own ancestors are not skipped, as they are usually its background.
        if (node.traits.anyText() || !(node.traits.rectangle || node.traits.drawn) || !node.contains(point))
            continue;
        // A drawn item ends the search even when translucent layers were passed, because the
        // picture already shows all of them blended.
        if (node.traits.drawn) {
            surface.needsPicture = true;
            surface.what = QStringLiteral("the picture under %1").arg(nameOf(below));
            return surface;
        }
        std::vector<QRgb> sources;
        bool resolved = true;
        const QColor fill = fillAt(node, point, sources, resolved);
        if (!resolved) {
            surface.needsPicture = true;
            surface.what = QStringLiteral("the picture under %1").arg(nameOf(below));
            return surface;
        }
        // The opacity of the node applies on top of the alpha in its colour: alpha 0.8 at opacity
        // 0.5 covers 0.4.
        const double alpha = fill.alphaF() * node.opacity;
        if (alpha <= 0.01)
            continue;
        if (alpha >= kOpaque) {
            base = fill;
            baseSources = sources;
            surface.what = nameOf(below);
            seeThrough = 0;
            break;
        }
        layers.push_back({fill, alpha});
        seeThrough *= 1 - alpha;
        // Enough layers together hide what is below: three of 0.9 leave 0.001, so going further
        // down would not change the colour visibly.
        if (seeThrough <= 1 - kOpaque)
            break;
    }
    QColor colour = base;
    // The layers were gathered from the text down, so they are blended in reverse. On black, a
    // lower white layer of 0.5 gives 0.5 grey, and a black one of 0.5 above it then gives 0.25.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        colour = blend(layer->colour, layer->alpha, colour);
    surface.colour = colour;
    surface.sources = baseSources;
    surface.translucentAbove = !layers.empty();
    return surface;
}

// Looks for lost text in four ways, in order: cut by something that clips, elided, spilling out of
// its box, or too tall for its input field. It stops at the first that applies, so a text yields
// one such finding at most.
void Audit::judgeClipping(int index, const QRectF &painted)
{
    const Node &node = m_nodes[size_t(index)];
    QQuickItem *item = node.item;
    // An edge that can cut the text, and whether scrolling can bring the hidden part into view on
    // each axis.
    struct Frame
    {
        QRectF rect;
        QString what;
        bool scrollsX;
        bool scrollsY;
    };
    std::vector<Frame> frames;
    if (item->clip())
        frames.push_back({node.box, QStringLiteral("its own box"), false, false});
    bool scrollsX = false;
    bool scrollsY = false;
    // Goes outwards, so the scroll flags cover just the flickables met up to that point. A clip
    // inside a flickable still cuts, while the flickable itself and what lies outside it do not
    // along a scrolling axis.
    for (QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (inheritsClass(at, "QQuickFlickable")) {
            // Only content larger than the view can be scrolled. A flickable whose content fits
            // gives no excuse for a cut.
            scrollsX = scrollsX || at->property("contentWidth").toDouble() > at->width() + kRoundingPx;
            scrollsY = scrollsY || at->property("contentHeight").toDouble() > at->height() + kRoundingPx;
        }
        if (at->clip()) {
            const auto found = m_index.constFind(at);
            frames.push_back({found != m_index.constEnd() ? m_nodes[size_t(*found)].box
                                                          : at->mapRectToScene(QRectF(0, 0, at->width(), at->height())),
                              QString(), scrollsX, scrollsY});
            frames.back().what = found != m_index.constEnd() ? nameOf(*found) : typeName(at);
        }
    }
    frames.push_back({m_windowRect, QStringLiteral("the window"), scrollsX, scrollsY});
    // Frames run from the innermost to the window, so the report names the nearest one that cuts.
    for (const Frame &frame : frames) {
        // Positive values say how far the text sticks out. Text from 10 to 130 in a frame from 0
        // to 120 gives -10 on the left and 10 on the right, so only the right is a cut.
        const double left = frame.scrollsX ? 0 : frame.rect.left() - painted.left();
        const double right = frame.scrollsX ? 0 : painted.right() - frame.rect.right();
        const double top = frame.scrollsY ? 0 : frame.rect.top() - painted.top();
        const double bottom = frame.scrollsY ? 0 : painted.bottom() - frame.rect.bottom();
        QStringList cuts;
        if (left > kRoundingPx)
            cuts << QStringLiteral("%1 dp on the left").arg(dpText(left, m_dpi));
        if (right > kRoundingPx)
            cuts << QStringLiteral("%1 dp on the right").arg(dpText(right, m_dpi));
        if (top > kRoundingPx)
            cuts << QStringLiteral("%1 dp at the top").arg(dpText(top, m_dpi));
        if (bottom > kRoundingPx)
            cuts << QStringLiteral("%1 dp at the bottom").arg(dpText(bottom, m_dpi));
        if (cuts.isEmpty())
            continue;
        Finding finding;
        finding.kind = FindingKind::ClippedText;
        finding.path = pathOf(item);
        finding.subject = describe(index);
        finding.figure = QStringLiteral("its text (%1 x %2 dp) is cut by %3: %4")
                             .arg(dpText(painted.width(), m_dpi), dpText(painted.height(), m_dpi), frame.what,
                                  cuts.join(QStringLiteral(", ")));
        m_findings.append(finding);
        return;
    }
    if (node.traits.text && item->property("truncated").toBool()) {
        // The implicit width is what the text would take without eliding, less its paddings here.
        const double full =
            item->implicitWidth() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
        // In a window 400 px wide, an elided text needing 210 px is only counted, while one
        // needing 180 px is reported.
        if (full > kLongTextShare * m_windowRect.width()) {
            ++m_tally.toleratedElisions;
            return;
        }
        Finding finding;
        finding.kind = FindingKind::ClippedText;
        finding.path = pathOf(item);
        finding.subject = describe(index);
        finding.figure = QStringLiteral("elided: %1 dp of its %2 dp shown")
                             .arg(dpText(item->property("contentWidth").toDouble(), m_dpi), dpText(full, m_dpi));
        m_findings.append(finding);
        return;
    }
    if (node.traits.text) {
        // Glyphs outside the box the layout gave the text lie over its neighbours, or are cut
        // once anything clips there.
        const QRectF box = node.box;
        QStringList spills;
        if (box.left() - painted.left() > kRoundingPx)
            spills << QStringLiteral("%1 dp left").arg(dpText(box.left() - painted.left(), m_dpi));
        if (painted.right() - box.right() > kRoundingPx)
            spills << QStringLiteral("%1 dp right").arg(dpText(painted.right() - box.right(), m_dpi));
        if (box.top() - painted.top() > kRoundingPx)
            spills << QStringLiteral("%1 dp above").arg(dpText(box.top() - painted.top(), m_dpi));
        if (painted.bottom() - box.bottom() > kRoundingPx)
            spills << QStringLiteral("%1 dp below").arg(dpText(painted.bottom() - box.bottom(), m_dpi));
        if (!spills.isEmpty()) {
            Finding finding;
            finding.kind = FindingKind::ClippedText;
            finding.path = pathOf(item);
            finding.subject = describe(index);
            finding.figure =
                QStringLiteral("its text (%1 x %2 dp) does not fit its box (%3 x %4 dp): %5 out")
                    .arg(dpText(painted.width(), m_dpi), dpText(painted.height(), m_dpi), dpText(box.width(), m_dpi),
                         dpText(box.height(), m_dpi), spills.join(QStringLiteral(", ")));
            m_findings.append(finding);
            return;
        }
    }
    // A field is judged by its box and not by its glyphs, as a long line scrolls sideways. Its
    // height does not scroll, so the line must fit between the paddings.
    if (node.traits.textInput) {
        const double room =
            item->height() - item->property("topPadding").toDouble() - item->property("bottomPadding").toDouble();
        const double line = item->property("contentHeight").toDouble();
        if (line > room + kRoundingPx) {
            Finding finding;
            finding.kind = FindingKind::ClippedText;
            finding.path = pathOf(item);
            finding.subject = describe(index);
            finding.figure = QStringLiteral("its line (%1 dp) is taller than the room of its field (%2 dp)")
                                 .arg(dpText(line, m_dpi), dpText(room, m_dpi));
            m_findings.append(finding);
        }
    }
}

bool Audit::isShadowCopy(int index) const
{
    QQuickItem *item = m_nodes[size_t(index)].item;
    QQuickItem *parent = item->parentItem();
    if (!parent || !m_nodes[size_t(index)].traits.text)
        return false;
    const QString text = item->property("text").toString();
    const QRectF painted = paintedRect(item);
    // Two dp in pixels, which is 4 px at 320 dpi.
    const double near = 2.0 * m_dpi / 160.0;
    for (QQuickItem *sibling : parent->childItems()) {
        const auto found = m_index.constFind(sibling);
        // Only siblings painted later count, so of two equal texts the lower one is the shadow and
        // the upper one is still judged.
        if (sibling == item || found == m_index.constEnd() || *found < index || !m_nodes[size_t(*found)].traits.text ||
            sibling->property("text").toString() != text)
            continue;
        const QRectF other = paintedRect(sibling);
        // Position and size must both be near, so the same words in a clearly different size are
        // no shadow.
        if (std::abs(other.left() - painted.left()) <= near && std::abs(other.top() - painted.top()) <= near &&
            std::abs(other.width() - painted.width()) <= near && std::abs(other.height() - painted.height()) <= near)
            return true;
    }
    return false;
}

// Sorts out texts that cannot be read now, checks the rest for clipping, and queues those in plain
// view for the contrast check.
void Audit::judgeText(int index)
{
    const Node &node = m_nodes[size_t(index)];
    QQuickItem *item = node.item;
    // What a field shows can differ from its text, as with a masked password.
    const QString text = item->property(node.traits.textInput ? "displayText" : "text").toString();
    if (text.trimmed().isEmpty())
        return;
    if (isShadowCopy(index)) {
        ++m_tally.shadowCopies;
        return;
    }
    // A field's text scrolls inside it.
    const QRectF painted = node.traits.text ? paintedRect(item) : node.box;
    const QRectF shown = painted & node.clip;
    if (shown.isEmpty())
        return;
    // A quarter, half and three quarters along the visible part, at mid height, so a background
    // that changes along the text is noticed.
    const QList<QPointF> points{{shown.left() + shown.width() / 4, shown.center().y()},
                                shown.center(),
                                {shown.right() - shown.width() / 4, shown.center().y()}};
    // The least covered point decides. Values of 2, 2 and 1 give 1, and only a text under opaque
    // items at all three points is left out as hidden.
    int cover = 2;
    for (const QPointF &point : points)
        cover = std::min(cover, coverAt(index, point));
    if (cover == 2)
        return; // hidden under an opaque item
    ++m_tally.texts;
    // Done before the two returns below, so covered and disabled texts are still checked for
    // clipping and only skip the contrast check.
    judgeClipping(index, painted);
    if (cover == 1 || index < m_modalCut) {
        ++m_tally.coveredTexts;
        return;
    }
    if (!item->isEnabled()) {
        ++m_tally.disabledTexts;
        return;
    }
    const QFont font = item->property("font").value<QFont>();
    // The pixel size is -1 for a font set in points; QFontInfo then gives the size really used.
    const double px = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Includes scaling by the item or its ancestors: a height of 40 shown as 60 makes a 16 px font
    // count as 24 px.
    const double scale = item->height() > 0 ? node.box.height() / item->height() : 1;
    const double fontPx = px * scale;
    const double threshold = dpOf(fontPx, m_dpi) < kLargeTextDp ? kSmallTextRatio : kLargeTextRatio;
    // The threshold follows the size on screen in dp, so the same font can need 4.5:1 on one
    // density and 3:1 on another.
    m_pending.push_back({index, item->property("color").value<QColor>(), points, threshold, fontPx});
}

// Returns the description of the first theme pair that fits the look, the item, the ink and the
// whole surface, or an empty string.
QString Audit::themePairOf(QQuickItem *item, QColor ink, const std::vector<QRgb> &surface) const
{
    const bool blue = m_look != ThemeLook::Default;
    const QStringList classes = item->property("styleName").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const ThemePair &pair : themePairs()) {
        // A null name or class in the pair matches any item. The mask drops the alpha bits that
        // QColor::rgb() sets, as the tables hold plain RGB values.
        if ((blue ? !pair.blueLooks : !pair.defaultLook) ||
            (pair.objectName && item->objectName() != QLatin1String(pair.objectName)) ||
            (pair.styleClass && !classes.contains(QLatin1String(pair.styleClass))) ||
            std::find(pair.texts.begin(), pair.texts.end(), ink.rgb() & 0xFFFFFF) == pair.texts.end())
            continue;
        // An empty surface must be ruled out first, because all_of is true for an empty range. A
        // gradient with one colour outside the list does not match.
        const bool own = !surface.empty() && std::all_of(surface.begin(), surface.end(), [&](QRgb colour) {
            return std::find(pair.surfaces.begin(), pair.surfaces.end(), colour & 0xFFFFFF) != pair.surfaces.end();
        });
        if (own)
            return QString::fromUtf8(pair.pair);
    }
    return {};
}

bool Audit::judgeContrast(const PendingContrast &pending, const QImage *picture)
{
    const Node &node = m_nodes[size_t(pending.index)];
    const QColor ink = pending.ink;
    const double inkAlpha = ink.alphaF() * node.opacity;
    // Above the highest possible ratio of 21, so the first point replaces it.
    double worst = 100;
    Surface worstSurface;
    QColor worstShown;
    for (const QPointF &point : pending.points) {
        Surface surface = surfaceAt(pending.index, point);
        if (surface.needsPicture) {
            // Leaves before anything is counted or reported, so the second try with a picture does
            // not count the text twice.
            if (!picture)
                return false;
            // A point on the far edge, such as x 400 in a picture 400 wide, would lie outside and
            // is pulled back to 399.
            surface.colour = picture->pixelColor(std::clamp(int(point.x()), 0, picture->width() - 1),
                                                 std::clamp(int(point.y()), 0, picture->height() - 1));
            surface.sources = {surface.colour.rgb()};
        }
        // Faded ink is judged as it looks on its surface: black at half opacity on white counts as
        // mid grey.
        const QColor shown = blend(ink, inkAlpha, surface.colour);
        const double ratio = contrastRatio(shown, surface.colour);
        if (ratio < worst) {
            worst = ratio;
            worstSurface = surface;
            worstShown = shown;
        }
    }
    ++m_tally.colourPairs;
    if (worstSurface.needsPicture)
        ++m_tally.surfacesFromPicture;
    // Kept as a set, so a colour pair used by many texts counts once here but each time in the
    // counter above.
    m_tally.distinctPairs.insert({worstShown.rgb(), worstSurface.colour.rgb()});
    if (worst >= pending.threshold)
        return true;
    Finding finding;
    finding.kind = FindingKind::LowContrast;
    finding.path = pathOf(node.item);
    finding.subject = describe(pending.index);
    const QString inkText =
        inkAlpha < kOpaque ? QStringLiteral("%1 at %2%").arg(colourText(ink)).arg(qRound(inkAlpha * 100)) : colourText(ink);
    finding.figure = QStringLiteral("%1:1, under %2:1 for %3 dp text: %4 on %5 (%6)")
                         .arg(worst, 0, 'f', 2)
                         .arg(pending.threshold)
                         .arg(dpText(pending.fontPx, m_dpi), inkText, colourText(worstSurface.colour), worstSurface.what);
    // A theme pair describes pure colours. Where ink or surface is blended, the shown colours are
    // not the theme's own, so the finding gets no such label.
    if (!worstSurface.translucentAbove && inkAlpha >= kOpaque)
        finding.themePair = themePairOf(node.item, ink, worstSurface.sources);
    m_findings.append(finding);
    return true;
}

// The order matters: all nodes must be collected before any is judged, because cover and surface
// are looked up both above and beneath.
QList<Finding> Audit::run()
{
    m_windowRect = QRectF(0, 0, m_window.width(), m_window.height());
    collect(m_window.contentItem(), m_windowRect, 1.0);
    findModalCut();
    for (int index = 0; index < int(m_nodes.size()); ++index) {
        const Node &node = m_nodes[size_t(index)];
        // Not an either-or: an editable field is judged for its touch size and for its text.
        if (node.traits.control)
            judgeControl(index);
        if (node.traits.anyText())
            judgeText(index);
    }
    // Points into the pending list, which must not grow from here on.
    std::vector<const PendingContrast *> waiting;
    for (const PendingContrast &pending : m_pending)
        if (!judgeContrast(pending, nullptr))
            waiting.push_back(&pending);
    if (!waiting.empty()) {
        // The surfaces under images and drawn items, read from the scene drawn without its texts.
        for (const Node &node : m_nodes) {
            if (!node.traits.anyText())
                continue;
            // Covers all texts and not just the waiting ones, since a neighbour's glyphs could lie
            // on a sampled pixel. The pending inks were read earlier and are not affected.
            node.item->setProperty("color", QColor(Qt::transparent));
            // Style 0 is the normal one. An outline or raised style would go on painting in its
            // own colour.
            if (node.traits.text)
                node.item->setProperty("style", 0);
        }
        // A single grab serves all waiting texts, and with a picture given each of them gets its
        // verdict.
        const QImage picture = m_window.grabWindow();
        for (const PendingContrast *pending : waiting)
            judgeContrast(*pending, &picture);
    }
    return m_findings;
}

} // namespace

// The names are also read back by the function below, so changing one changes what it accepts.
QString findingKindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::SmallControl:
        return QStringLiteral("small-control");
    case FindingKind::ClippedText:
        return QStringLiteral("clipped-text");
    case FindingKind::LowContrast:
        return QStringLiteral("low-contrast");
    }
    return {};
}

// Tries the names of the kinds one by one, so both directions share one spelling. A new kind must
// be added to this list as well as to the switch. On an unknown name `kind` keeps its value.
bool findingKindFromName(const QString &name, FindingKind &kind)
{
    for (FindingKind candidate : {FindingKind::SmallControl, FindingKind::ClippedText, FindingKind::LowContrast}) {
        if (findingKindName(candidate) == name) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

// The counters add up, but the colour pairs are united, so a pair seen in both tallies still
// counts once.
void AuditTally::add(const AuditTally &other)
{
    controls += other.controls;
    texts += other.texts;
    colourPairs += other.colourPairs;
    surfacesFromPicture += other.surfacesFromPicture;
    coveredTexts += other.coveredTexts;
    disabledTexts += other.disabledTexts;
    toleratedElisions += other.toleratedElisions;
    shadowCopies += other.shadowCopies;
    distinctPairs.unite(other.distinctPairs);
}

double contrastRatio(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The counts are added to what `tally` already holds, so one tally can gather several windows.
QList<Finding> auditWindow(QQuickWindow &window, double dpi, ThemeLook look, AuditTally &tally)
{
    return Audit(window, dpi, look, tally).run();
}
