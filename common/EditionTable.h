#pragma once

#include <QString>

#ifndef TAVIX_EDITION_CODE
#define TAVIX_EDITION_CODE "tavix"
#endif

// Whether the login screen downloads the broker settings at the start of a run.
enum class SettingsAtLogin
{
    Always,             // the edition carries its own settings address
    WhileNothingStored, // only while the store "setting" is empty
    Never
};

// What one broker edition builds in. An empty text means the edition has no such value; the
// globals then keep what they hold.
struct EditionDetails
{
    QString sCode;
    QString sBrokerUrl; // built-in broker-settings page
    QString sBrokerCode;
    QString sFallbackBrokerUrl; // settings page to use when nothing is stored and no built-in page exists
    QString sFallbackBrokerCode;
    QString sWebServerUrl;
    QString sProductName; // phone product name
    QString sProductNameTablet;
    QString sVendorName;
    QString sAbout;                    // trademark line
    bool bProductNameOfItsOwn = false; // shown in brackets on the About screen
    bool bOwnMessageWording = false;   // replaces the connection and session messages at start
    // The login screen of the edition.
    SettingsAtLogin eSettingsAtLogin = SettingsAtLogin::Never;
    bool bForgotPasswordAlways = false; // the forgot-password link shows whatever the settings say
    bool bActionBarLogo = false;        // the login and registration screens add the edition's logo
    int iLoginBackground = 0;           // which of the two edition background pictures, 0 for none

    // A row with branding texts of its own (product, vendor and about texts).
    bool hasBranding() const { return !sProductName.isEmpty(); }
};

// The editions one code base serves. A build serves one of them, chosen at build time with the
// TAVIX_EDITION_CODE definition; edition-dependent code compares C_S_EDITION_CODE with a CLIENT_ code.
struct EditionTable
{
    static inline const QString C_S_EDITION_CODE = QStringLiteral(TAVIX_EDITION_CODE);

    static inline const QString CLIENT_TAVIX = QStringLiteral("tavix");
    static inline const QString CLIENT_EXCHANGE = QStringLiteral("exchange");
    static inline const QString CLIENT_VORN = QStringLiteral("vorn");
    static inline const QString CLIENT_TARSK = QStringLiteral("tarsk");
    static inline const QString CLIENT_EDITION01 = QStringLiteral("edition01");
    static inline const QString CLIENT_EDITION02 = QStringLiteral("edition02");
    static inline const QString CLIENT_EDITION03 = QStringLiteral("edition03");
    static inline const QString CLIENT_EDITION04 = QStringLiteral("edition04");
    static inline const QString CLIENT_EDITION05 = QStringLiteral("edition05");
    static inline const QString CLIENT_EDITION06 = QStringLiteral("edition06");
    static inline const QString CLIENT_EDITION07 = QStringLiteral("edition07");
    static inline const QString CLIENT_EDITION08 = QStringLiteral("edition08");
    static inline const QString CLIENT_EDITION09 = QStringLiteral("edition09");
    static inline const QString CLIENT_EDITION10 = QStringLiteral("edition10");
    static inline const QString CLIENT_EDITION11 = QStringLiteral("edition11");
    static inline const QString CLIENT_EDITION12 = QStringLiteral("edition12");
    static inline const QString CLIENT_EDITION13 = QStringLiteral("edition13");
    static inline const QString CLIENT_EDITION14 = QStringLiteral("edition14");
    static inline const QString CLIENT_EDITION15 = QStringLiteral("edition15");
    static inline const QString CLIENT_EDITION16 = QStringLiteral("edition16");
    static inline const QString CLIENT_EDITION17 = QStringLiteral("edition17");
    static inline const QString CLIENT_EDITION18 = QStringLiteral("edition18");
    static inline const QString CLIENT_EDITION19 = QStringLiteral("edition19");
    static inline const QString CLIENT_EDITION20 = QStringLiteral("edition20");
    static inline const QString CLIENT_EDITION21 = QStringLiteral("edition21");
    static inline const QString CLIENT_EDITION22 = QStringLiteral("edition22");
    static inline const QString CLIENT_EDITION23 = QStringLiteral("edition23");
    static inline const QString CLIENT_EDITION24 = QStringLiteral("edition24");
    static inline const QString CLIENT_EDITION25 = QStringLiteral("edition25");
    static inline const QString CLIENT_EDITION26 = QStringLiteral("edition26");
    static inline const QString CLIENT_EDITION27 = QStringLiteral("edition27");
    static inline const QString CLIENT_EDITION28 = QStringLiteral("edition28");
    static inline const QString CLIENT_EDITION29 = QStringLiteral("edition29");
    static inline const QString CLIENT_EDITION30 = QStringLiteral("edition30");
    static inline const QString CLIENT_EDITION31 = QStringLiteral("edition31");
    static inline const QString CLIENT_EDITION32 = QStringLiteral("edition32");
    static inline const QString CLIENT_EDITION33 = QStringLiteral("edition33");
    static inline const QString CLIENT_EDITION34 = QStringLiteral("edition34");
    static inline const QString CLIENT_EDITION35 = QStringLiteral("edition35");
    static inline const QString CLIENT_EDITION36 = QStringLiteral("edition36");
    static inline const QString CLIENT_EDITION37 = QStringLiteral("edition37");
    static inline const QString CLIENT_EDITION38 = QStringLiteral("edition38");
    static inline const QString CLIENT_EDITION39 = QStringLiteral("edition39");
    static inline const QString CLIENT_EDITION40 = QStringLiteral("edition40");
    static inline const QString CLIENT_EDITION41 = QStringLiteral("edition41");
    static inline const QString CLIENT_EDITION42 = QStringLiteral("edition42");
    static inline const QString CLIENT_EDITION43 = QStringLiteral("edition43");
    static inline const QString CLIENT_EDITION44 = QStringLiteral("edition44");
    static inline const QString CLIENT_EDITION45 = QStringLiteral("edition45");
    static inline const QString CLIENT_EDITION46 = QStringLiteral("edition46");
    static inline const QString CLIENT_EDITION47 = QStringLiteral("edition47");
    static inline const QString CLIENT_EDITION48 = QStringLiteral("edition48");
    static inline const QString CLIENT_EDITION49 = QStringLiteral("edition49");
    static inline const QString CLIENT_EDITION50 = QStringLiteral("edition50");
    static inline const QString CLIENT_EDITION51 = QStringLiteral("edition51");
    static inline const QString CLIENT_EDITION52 = QStringLiteral("edition52");
    static inline const QString CLIENT_EDITION53 = QStringLiteral("edition53");
    static inline const QString CLIENT_EDITION54 = QStringLiteral("edition54");
    static inline const QString CLIENT_EDITION55 = QStringLiteral("edition55");
    static inline const QString CLIENT_EDITION56 = QStringLiteral("edition56");
    static inline const QString CLIENT_EDITION57 = QStringLiteral("edition57");
    static inline const QString CLIENT_EDITION58 = QStringLiteral("edition58");
    static inline const QString CLIENT_EDITION59 = QStringLiteral("edition59");
    static inline const QString CLIENT_EDITION60 = QStringLiteral("edition60");
    static inline const QString CLIENT_EDITION61 = QStringLiteral("edition61");
    static inline const QString CLIENT_EDITION62 = QStringLiteral("edition62");
    static inline const QString CLIENT_EDITION63 = QStringLiteral("edition63");
    static inline const QString CLIENT_EDITION64 = QStringLiteral("edition64");
    static inline const QString CLIENT_EDITION65 = QStringLiteral("edition65");
    static inline const QString CLIENT_EDITION66 = QStringLiteral("edition66");
    static inline const QString CLIENT_EDITION67 = QStringLiteral("edition67");
    static inline const QString CLIENT_EDITION68 = QStringLiteral("edition68");

    // The row of an edition code, or nullptr for a code without one.
    static const EditionDetails *editionDetails(const QString &sCode);
    // The row of the build's own edition, or nullptr.
    static const EditionDetails *currentEdition();
};
