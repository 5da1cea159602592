#pragma once

#include <QString>

// The endpoints of one session: the web-server address, where the two trading sockets are, the
// two flags that shape the socket logins, and the connection strings and queue paths that the
// servers hand out at login and expect back, unchanged, in later requests. A plain value record:
// every getter and setter returns and stores its value as it is.
class UserInfo
{
public:
    UserInfo() = default;

    const QString &getWebServer() const { return sWebServer; }
    void setWebServer(const QString &value) { sWebServer = value; }
    bool isMultiQJ() const { return bMultiQJ; }
    void setMultiQJ(bool value) { bMultiQJ = value; }
    bool isSBS() const { return bSBS; }
    void setSBS(bool value) { bSBS = value; }
    const QString &getQJInteractiveIPAddress() const { return sQJInteractiveIPAddress; }
    void setQJInteractiveIPAddress(const QString &value) { sQJInteractiveIPAddress = value; }
    const QString &getQJBroadcastIPAddress() const { return sQJBroadcastIPAddress; }
    void setQJBroadcastIPAddress(const QString &value) { sQJBroadcastIPAddress = value; }
    int getQJInteractivePort() const { return iQJInteractivePort; }
    void setQJInteractivePort(int value) { iQJInteractivePort = value; }
    int getQJBroadcastPort() const { return iQJBroadcastPort; }
    void setQJBroadcastPort(int value) { iQJBroadcastPort = value; }
    const QString &getQJProfileDBConString() const { return sQJProfileDBConString; }
    void setQJProfileDBConString(const QString &value) { sQJProfileDBConString = value; }
    const QString &getQJTransactionDBConString() const { return sQJTransactionDBConString; }
    void setQJTransactionDBConString(const QString &value) { sQJTransactionDBConString = value; }
    const QString &getOMConString() const { return sOMConString; }
    void setOMConString(const QString &value) { sOMConString = value; }
    const QString &getOFConString() const { return sOFConString; }
    void setOFConString(const QString &value) { sOFConString = value; }
    const QString &getKeltoConfigConString() const { return sKeltoConfigConString; }
    void setKeltoConfigConString(const QString &value) { sKeltoConfigConString = value; }
    const QString &getOMIP() const { return sOMIP; }
    void setOMIP(const QString &value) { sOMIP = value; }
    const QString &getPGOMIP() const { return sPGOMIP; }
    void setPGOMIP(const QString &value) { sPGOMIP = value; }
    const QString &getQJMsmqpath() const { return sQJMsmqpath; }
    void setQJMsmqpath(const QString &value) { sQJMsmqpath = value; }
    const QString &getGraphMsmqpath() const { return sGraphMsmqpath; }
    void setGraphMsmqpath(const QString &value) { sGraphMsmqpath = value; }
    const QString &getRMSMsmqpath() const { return sRMSMsmqpath; }
    void setRMSMsmqpath(const QString &value) { sRMSMsmqpath = value; }
    const QString &getPGMsmqpath() const { return sPGMsmqpath; }
    void setPGMsmqpath(const QString &value) { sPGMsmqpath = value; }
    const QString &getKeltoMsmqpath() const { return sKeltoMsmqpath; }
    void setKeltoMsmqpath(const QString &value) { sKeltoMsmqpath = value; }
    const QString &getQJIntAddrFormat() const { return sQJIntAddrFormat; }
    void setQJIntAddrFormat(const QString &value) { sQJIntAddrFormat = value; }
    const QString &getBcastAddrFormat() const { return sQJBcastAddrFormat; }
    void setBcastAddrFormat(const QString &value) { sQJBcastAddrFormat = value; }
    const QString &getQJPolicyIPAddress() const { return sQJPolicyIPAddress; }
    void setQJPolicyIPAddress(const QString &value) { sQJPolicyIPAddress = value; }
    const QString &getQJPolicyPort() const { return sQJPolicyPort; }
    void setQJPolicyPort(const QString &value) { sQJPolicyPort = value; }
    const QString &getSBS_MISPassword() const { return sSBS_MISPassword; }
    void setSBS_MISPassword(const QString &value) { sSBS_MISPassword = value; }

private:
    QString sWebServer;
    bool bMultiQJ = false;
    bool bSBS = false;
    QString sQJInteractiveIPAddress;
    QString sQJBroadcastIPAddress;
    int iQJInteractivePort = 0;
    int iQJBroadcastPort = 0;
    QString sQJProfileDBConString;
    QString sQJTransactionDBConString;
    QString sOMConString;
    QString sOFConString;
    QString sKeltoConfigConString;
    QString sOMIP;
    QString sPGOMIP;
    QString sQJMsmqpath;
    QString sGraphMsmqpath;
    QString sRMSMsmqpath;
    QString sPGMsmqpath;
    QString sKeltoMsmqpath;
    QString sQJIntAddrFormat;
    QString sQJBcastAddrFormat;
    QString sQJPolicyIPAddress;
    QString sQJPolicyPort;
    // Held in memory only: never stored, traced or shown.
    QString sSBS_MISPassword;
};
