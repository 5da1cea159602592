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
// Its text and list members are defined in EditionTable.cpp (see common/InitFirst.h).
struct EditionTable
{
    static const QString C_S_EDITION_CODE;

    static const QString CLIENT_TAVIX;
    static const QString CLIENT_EXCHANGE;
    static const QString CLIENT_VORN;
    static const QString CLIENT_TARSK;
    static const QString CLIENT_EDITION01;
    static const QString CLIENT_EDITION02;
    static const QString CLIENT_EDITION03;
    static const QString CLIENT_EDITION04;
    static const QString CLIENT_EDITION05;
    static const QString CLIENT_EDITION06;
    static const QString CLIENT_EDITION07;
    static const QString CLIENT_EDITION08;
    static const QString CLIENT_EDITION09;
    static const QString CLIENT_EDITION10;
    static const QString CLIENT_EDITION11;
    static const QString CLIENT_EDITION12;
    static const QString CLIENT_EDITION13;
    static const QString CLIENT_EDITION14;
    static const QString CLIENT_EDITION15;
    static const QString CLIENT_EDITION16;
    static const QString CLIENT_EDITION17;
    static const QString CLIENT_EDITION18;
    static const QString CLIENT_EDITION19;
    static const QString CLIENT_EDITION20;
    static const QString CLIENT_EDITION21;
    static const QString CLIENT_EDITION22;
    static const QString CLIENT_EDITION23;
    static const QString CLIENT_EDITION24;
    static const QString CLIENT_EDITION25;
    static const QString CLIENT_EDITION26;
    static const QString CLIENT_EDITION27;
    static const QString CLIENT_EDITION28;
    static const QString CLIENT_EDITION29;
    static const QString CLIENT_EDITION30;
    static const QString CLIENT_EDITION31;
    static const QString CLIENT_EDITION32;
    static const QString CLIENT_EDITION33;
    static const QString CLIENT_EDITION34;
    static const QString CLIENT_EDITION35;
    static const QString CLIENT_EDITION36;
    static const QString CLIENT_EDITION37;
    static const QString CLIENT_EDITION38;
    static const QString CLIENT_EDITION39;
    static const QString CLIENT_EDITION40;
    static const QString CLIENT_EDITION41;
    static const QString CLIENT_EDITION42;
    static const QString CLIENT_EDITION43;
    static const QString CLIENT_EDITION44;
    static const QString CLIENT_EDITION45;
    static const QString CLIENT_EDITION46;
    static const QString CLIENT_EDITION47;
    static const QString CLIENT_EDITION48;
    static const QString CLIENT_EDITION49;
    static const QString CLIENT_EDITION50;
    static const QString CLIENT_EDITION51;
    static const QString CLIENT_EDITION52;
    static const QString CLIENT_EDITION53;
    static const QString CLIENT_EDITION54;
    static const QString CLIENT_EDITION55;
    static const QString CLIENT_EDITION56;
    static const QString CLIENT_EDITION57;
    static const QString CLIENT_EDITION58;
    static const QString CLIENT_EDITION59;
    static const QString CLIENT_EDITION60;
    static const QString CLIENT_EDITION61;
    static const QString CLIENT_EDITION62;
    static const QString CLIENT_EDITION63;
    static const QString CLIENT_EDITION64;
    static const QString CLIENT_EDITION65;
    static const QString CLIENT_EDITION66;
    static const QString CLIENT_EDITION67;
    static const QString CLIENT_EDITION68;

    // The row of an edition code, or nullptr for a code without one.
    static const EditionDetails *editionDetails(const QString &sCode);
    // The row of the build's own edition, or nullptr.
    static const EditionDetails *currentEdition();
};
