#pragma once

#include <QString>

// Login status codes of tag 70 in the login replies, the two codes the terminal sets itself when
// the reply refuses the chosen connection, and the fixed login texts.
// Its text and list members are defined in LoginResultCodes.cpp (see common/InitFirst.h).
struct LoginResultCodes
{
    static constexpr int C_V_LOGIN_SUCCESS = 10000;
    static constexpr int C_V_LOGIN_PWD_EXP_IN_DAYS = 10004;
    static constexpr int C_V_LOGIN_PWD_ACCOUNT_EXPIRES_IN_DAYS = 10019;
    static constexpr int C_V_LOGIN_ACCOUNT_EXPIRES_IN_DAYS = 10020;
    // Accepted by the web-server login only, never by a socket login.
    static constexpr int C_V_LOGIN_NEWPWD_CHANGED_SUCCESS = 10006;
    static constexpr int C_V_LOGIN_FAIL_ATTEMPT = 10005;
    static constexpr int C_V_LOGIN_PWD_EXPIRED = 10007;
    static constexpr int C_V_LOGIN_ALREADY_LOGGED = 10008;
    static constexpr int C_V_LOGIN_PWD_REPEATED = 10013;
    static constexpr int C_V_LOGIN_EXCHANGES_NOT_ALLOW = 3;
    static constexpr int C_V_LOGIN_STREAMING_NOT_ALLOW = 5;

    static const QString C_S_LOGIN_EXCHANGES_NOT_ALLOW;
    static const QString C_S_LOGIN_STREAMING_NOT_ALLOW;
    static const QString C_S_STREAMING_LOGIN_FAILED;
};
