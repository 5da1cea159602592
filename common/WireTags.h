#pragma once

struct WireTags
{
};
