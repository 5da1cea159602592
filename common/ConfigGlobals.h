#pragma once

struct ConfigGlobals
{
};
