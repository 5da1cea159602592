/*
 * Prepares what a full-screen view needs for its layout: screen metrics, an optional sliding menu,
 * and the header's logo and colour. The constructor wires the two menu moves to one offset, and
 * componentComplete then measures the screen, builds the menu and applies the header again with
 * the properties set by then. Later changes of edition or hosting refresh the header alone. Taps
 * move the menu through opener and closer, and the hooks announce themselves by signal.
 */
#include "ui/components/BaseViewCB.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include "ui/components/DPITestClass.h"
#include "ui/components/Edition.h"
#include "ui/components/HeaderLogo.h"
#include "ui/components/StyleRules.h"

BaseViewCB::BaseViewCB(QQuickItem *parent) : QQuickItem(parent), m_editionCode(Edition::buildCode())
{
    opener.setDuration(0);
    closer.setDuration(10);
    // Both moves write the same offset, so the QML side binds to one value whichever of them is
    // running.
    for (MoveEffect *move : {&opener, &closer}) {
        connect(move, &MoveEffect::valueChanged, this, [this](double value) {
            m_menuHolderOffset = value;
            emit menuHolderOffsetChanged();
        });
    }
    connect(&closer, &MoveEffect::finished, this, &BaseViewCB::closerEnded);
    applyHeader();
}

void BaseViewCB::setMenuBarVisible(bool visible)
{
    if (visible == m_menuBarVisible)
        return;
    m_menuBarVisible = visible;
    emit menuBarVisibleChanged();
}

// A size set by hand wins, then the window's size once it is above zero, then the primary screen.
// With no screen at all the result is an invalid QSize.
QSize BaseViewCB::screenSize() const
{
    if (m_screenSize.isValid())
        return m_screenSize;
    // The application's screen is the window it runs in: on a desktop that is not the monitor.
    if (const QQuickWindow *shown = window(); shown && shown->width() > 0 && shown->height() > 0)
        return shown->size();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

void BaseViewCB::setScreenSize(const QSize &size)
{
    if (size == m_screenSize)
        return;
    // This stores the size and signals, but nHeight, nWidth and nHeadingHeight keep their values
    // until onCreationComplete runs again.
    m_screenSize = size;
    emit metricsChanged();
}

void BaseViewCB::setEditionCode(const QString &code)
{
    if (code == m_editionCode)
        return;
    m_editionCode = code;
    applyHeader();
}

void BaseViewCB::setHostedInPopup(bool hosted)
{
    if (hosted == m_hostedInPopup)
        return;
    m_hostedInPopup = hosted;
    applyHeader();
}

void BaseViewCB::componentComplete()
{
    // The base class goes first, as Qt requires of an override. By now QML has assigned the
    // initial properties, so menuBarVisible and the screen size can be relied on.
    QQuickItem::componentComplete();
    onCreationComplete();
    applyHeader();
}

void BaseViewCB::onCreationComplete()
{
    const QSize screen = screenSize();
    m_nHeight = screen.height();
    m_nWidth = screen.width();
    // The heading takes a twentieth of the height: 800 gives 40.
    m_nHeadingHeight = m_nHeight * 0.05;
    emit metricsChanged();
    // Views without a menu stop here with their metrics set; their menu rows stay empty and
    // menuBuilt is not sent.
    if (!m_menuBarVisible)
        return;

    m_menu = MainMenuLayout::build(m_nHeight, m_nWidth, MenuSettings::fromConstants());
    m_menuRows = m_menu.rowsForLayout();
    // The two moves mirror each other between 10 and the panel height, which is known only after
    // the build. The offset itself starts at 0, so it reads 0 before the first opening and 10
    // after a close.
    opener.setFrom(10.0);
    opener.setTo(m_menu.nPanelHeight);
    closer.setFrom(m_menu.nPanelHeight);
    closer.setTo(10.0);
    m_menuHolderOffset = 0;
    emit menuBuilt();
    emit menuHolderOffsetChanged();
}

QString BaseViewCB::headerLogoSource() const
{
    // The provider is installed the first time the action bar asks, before its Image loads.
    return HeaderLogo::providePicturesTo(qmlEngine(this)) ? HeaderLogo::imageSource(m_headerLogo) : m_headerLogo;
}

void BaseViewCB::applyHeader()
{
    // An edition code without a row gives null, hence the checks below: the logo is then not
    // stretched and the bar takes the sheet's colour.
    const HeaderLogo::Row *row = HeaderLogo::rowFor(m_editionCode);
    m_headerLogo = HeaderLogo::pictureForEdition(m_editionCode, DPITestClass::screenDPI());
    m_headerLogoStretch = row && row->bStretch;
    // The sheet's action-bar tint, unless the edition sets its own on views of the view stack.
    const QString sheetColour = StyleRules::value(u"ActionBar", u"", u"chromeColor", StyleEnvironment::current()).toString();
    // An edition colour needs a row, a non-empty value and a view outside a popup. The same view
    // hosted in a popup falls back to the sheet's colour.
    const bool ownColour = row && !row->sChromeColour.isEmpty() && !m_hostedInPopup;
    m_actionBarColor = QColor(ownColour ? row->sChromeColour : sheetColour);
    emit headerChanged();
}

void BaseViewCB::menuButton_clickHandler(const QVariant &)
{
    // The flag turns when the move starts, not when it ends, so moveMenuVisible is already false
    // while the holder is still closing. Code that must wait for the end listens to closerEnded.
    if (m_moveMenuVisible) {
        closer.start();
        m_moveMenuVisible = false;
    } else {
        opener.start();
        m_moveMenuVisible = true;
    }
    emit moveMenuVisibleChanged();
    emit hookCalled(QStringLiteral("menuButton_clickHandler"));
}

void BaseViewCB::menuRowClicked(const QString &target)
{
    emit menuAction(target);
}

void BaseViewCB::viewActivate()
{
    // Emits hookCalled and nothing else; the view stack's own activation is announced separately
    // by notifyActivated through the activated signal.
    emit hookCalled(QStringLiteral("viewActivate"));
}

void BaseViewCB::viewDeactivate()
{
    emit hookCalled(QStringLiteral("viewDeactivate"));
}
