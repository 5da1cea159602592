#include <QtQml/qqmlextensionplugin.h>

#include "support/ChartSeriesLink.h"

// The Tavix QML module, for the test programs of the layers that have QML: built into each of them,
// since a static library would drop an object that nothing calls.
Q_IMPORT_QML_PLUGIN(TavixPlugin)
TAVIX_LINK_CHART_SERIES();
