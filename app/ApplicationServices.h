#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QQuickWindow;
class TavixCB;
class StartupDeferral;

struct EditionDetails;

// What the application object asks of the platform and of the start-up writers of the other
// parts of the program. The application takes them from here so that a test can put a recording
// or a fake in their place; platform() answers the real ones.
class ApplicationServices
{
public:
    virtual ~ApplicationServices();

    // Start-up writers, in the order the constructor calls them.
    virtual void initialiseConstants();
    virtual void setCustomizationConstants();
    virtual void setCustomizationImages32();
    virtual void setCustomizationImages48();
    virtual void setCustomizationImages72();
    virtual void setCustomizationImages114();
    virtual void startHttpMonitor();

    // The runtime's version text; its first three letters name the operating system.
    virtual QString runtimeVersion() const;
    // The build's own edition row, or null for an edition without one.
    virtual const EditionDetails *edition() const;
    // Screen density in dots per inch.
    virtual int runtimeDPI() const;
    // Asks the platform to hold the stage at "portrait" or "landscape".
    virtual void setStageAspectRatio(const QString &sRatio);
    virtual void quitApplication();
    // Opens the address in the system browser.
    virtual bool openUrl(const QUrl &url);

    // The session's channels, held by the application's communicator. Closing closes its
    // channels and empties app.Comm (the object goes once the current event has been handled);
    // the links request (64=-39) creates one on the web-server address when none is held, and
    // keep-alive goes on its interactive channel.
    virtual void closeConnection(TavixCB &app);
    virtual void sendLinksRequest(TavixCB &app, std::function<void(const QString &)> onReply,
                                  std::function<void()> onFailure);
    virtual void sendKeepAliveRequest(TavixCB &app);

    // Start-up work that nothing reads before the first frame (the network monitor's first probe)
    // waits, once held, until the window has shown its first frame; unheld, it runs at once.
    void holdUntilFirstFrame();
    void releaseOnFirstFrame(QQuickWindow *window);
    void runAfterFirstFrame(std::function<void()> work);

    static ApplicationServices &platform();

private:
    std::shared_ptr<StartupDeferral> oDeferral;
};
