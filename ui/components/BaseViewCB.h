#pragma once

#include <QColor>
#include <QQuickItem>
#include <QSize>

#include "ui/components/MoveEffect.h"

#include "ui/components/MainMenuLayout.h"

// The logic half of every full-screen view: the screen metrics for the layout, the slide-down
// main menu for the one view that asks for it, the header logo and action-bar colour of the
// edition, and the overridable hooks that the menu rows and the views' own controls call.
// The base hooks are empty; each also emits `hookCalled` with its name, so that a host (the
// application object, a test) can observe or connect them without subclassing.
class BaseViewCB : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // FINAL where the action bar binds to them: the QML compiler compiles a binding to a member
    // only when no subclass can shadow it.
    Q_PROPERTY(bool menuBarVisible READ menuBarVisible WRITE setMenuBarVisible NOTIFY menuBarVisibleChanged FINAL)
    Q_PROPERTY(bool moveMenuVisible READ moveMenuVisible NOTIFY moveMenuVisibleChanged FINAL)
    Q_PROPERTY(double nHeight READ nHeight NOTIFY metricsChanged)
    Q_PROPERTY(double nWidth READ nWidth NOTIFY metricsChanged)
    Q_PROPERTY(double nHeadingHeight READ nHeadingHeight NOTIFY metricsChanged)
    Q_PROPERTY(QSize screenSize READ screenSize WRITE setScreenSize NOTIFY metricsChanged)
    Q_PROPERTY(bool menuPGVisible READ menuPGVisible NOTIFY menuBuilt)
    Q_PROPERTY(bool menuDPVisible READ menuDPVisible NOTIFY menuBuilt)
    Q_PROPERTY(QVariantList menuRows READ menuRows NOTIFY menuBuilt)
    Q_PROPERTY(int menuRowHeight READ menuRowHeight NOTIFY menuBuilt)
    Q_PROPERTY(double menuRowWidth READ menuRowWidth NOTIFY menuBuilt)
    Q_PROPERTY(double menuStripHeight READ menuStripHeight NOTIFY menuBuilt)
    Q_PROPERTY(double menuPanelHeight READ menuPanelHeight NOTIFY menuBuilt)
    // The vertical offset of the menu's holder, moved by `opener` and `closer`.
    Q_PROPERTY(double menuHolderOffset READ menuHolderOffset NOTIFY menuHolderOffsetChanged)
    Q_PROPERTY(QString editionCode READ editionCode WRITE setEditionCode NOTIFY headerChanged)
    Q_PROPERTY(bool hostedInPopup READ hostedInPopup WRITE setHostedInPopup NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString headerLogo READ headerLogo NOTIFY headerChanged FINAL)
    // The address the action bar's Image loads the logo from: through the engine's header-logo
    // provider, or the picture's own address for a view made in C++.
    Q_PROPERTY(QString headerLogoSource READ headerLogoSource NOTIFY headerChanged FINAL)
    Q_PROPERTY(bool headerLogoStretch READ headerLogoStretch NOTIFY headerChanged FINAL)
    Q_PROPERTY(QColor actionBarColor READ actionBarColor NOTIFY headerChanged FINAL)

public:
    explicit BaseViewCB(QQuickItem *parent = nullptr);

    bool menuBarVisible() const { return m_menuBarVisible; }
    void setMenuBarVisible(bool visible);
    bool moveMenuVisible() const { return m_moveMenuVisible; }
    double nHeight() const { return m_nHeight; }
    double nWidth() const { return m_nWidth; }
    double nHeadingHeight() const { return m_nHeadingHeight; }
    // The screen the metrics are taken from: the window the view is shown in (else the primary
    // screen), unless set before creation completes.
    QSize screenSize() const;
    void setScreenSize(const QSize &size);
    bool menuPGVisible() const { return m_menu.bPGVisible; }
    bool menuDPVisible() const { return m_menu.bDPVisible; }
    QVariantList menuRows() const { return m_menuRows; }
    const MainMenuLayout &menuLayout() const { return m_menu; }
    int menuRowHeight() const { return m_menu.iRowHeight; }
    double menuRowWidth() const { return m_menu.nRowWidth; }
    double menuStripHeight() const { return m_menu.nStripHeight; }
    double menuPanelHeight() const { return m_menu.nPanelHeight; }
    double menuHolderOffset() const { return m_menuHolderOffset; }
    QString editionCode() const { return m_editionCode; }
    void setEditionCode(const QString &code);
    bool hostedInPopup() const { return m_hostedInPopup; }
    void setHostedInPopup(bool hosted);
    QString headerLogo() const { return m_headerLogo; }
    QString headerLogoSource() const;
    bool headerLogoStretch() const { return m_headerLogoStretch; }
    QColor actionBarColor() const { return m_actionBarColor; }

    // Records the metrics and builds the menu; runs when the view's creation completes.
    void onCreationComplete();

    // The opening (0 ms) and closing (10 ms) moves of the menu holder; subclasses listen for
    // the end of `closer` (its finished signal, or closerEnded) before they show a row's pane.
    MoveEffect opener;
    MoveEffect closer;

    // Opens a closed menu, closes an open one.
    Q_INVOKABLE virtual void menuButton_clickHandler(const QVariant &event = {});
    Q_INVOKABLE virtual void viewActivate();
    Q_INVOKABLE virtual void viewDeactivate();

    // A menu row was tapped: announces where it leads (one of MenuTargets).
    Q_INVOKABLE void menuRowClicked(const QString &target);

    // The view stack's activation of its top view (pushed, uncovered, back in the foreground)
    // and deactivation (covered, dropped, sent to the background); announced as signals.
    void notifyActivated() { emit activated(); }
    void notifyDeactivated() { emit deactivated(); }

signals:
    void menuBarVisibleChanged();
    void moveMenuVisibleChanged();
    void metricsChanged();
    void menuBuilt();
    void menuHolderOffsetChanged();
    void headerChanged();
    void hookCalled(const QString &hook);
    // A main-menu row was tapped; the view (or its host) goes where the target says.
    void menuAction(const QString &target);
    void closerEnded();
    void activated();
    void deactivated();

protected:
    void componentComplete() override;

private:
    void applyHeader();

    bool m_menuBarVisible = false;
    bool m_moveMenuVisible = false;
    double m_nHeight = 0;
    double m_nWidth = 0;
    double m_nHeadingHeight = 0;
    QSize m_screenSize;
    MainMenuLayout m_menu;
    QVariantList m_menuRows;
    double m_menuHolderOffset = 0;
    QString m_editionCode;
    bool m_hostedInPopup = false;
    QString m_headerLogo;
    bool m_headerLogoStretch = false;
    QColor m_actionBarColor;
};
