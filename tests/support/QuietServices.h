#pragma once

#include "common/EditionTable.h"
#include "app/ApplicationServices.h"

namespace standin {

// The platform, without the start-up writers: the globals stay as the test sets them.
class QuietServices : public ApplicationServices
{
public:
    void initialiseConstants() override {}
    void setCustomizationConstants() override {}
    void setCustomizationImages32() override {}
    void setCustomizationImages48() override {}
    void setCustomizationImages72() override {}
    void setCustomizationImages114() override {}
    void startHttpMonitor() override {}
    const EditionDetails *edition() const override { return EditionTable::currentEdition(); }
};

} // namespace standin
